// The information pane's messages about one document: they belong to it.
// The pane shows a document's message while that document is in front;
// another document coming in front takes it out of the pane, and it comes
// back with its document. It goes for good once what it says is no longer
// true, or when the document is replaced. What the pane says of anything
// else (the reference, the tools, the test folder) is left alone.
#pragma once

#include <optional>

#include "common/text.h"
#include "model/dialect.h"
#include "platform/forms.h"

namespace corvane::ui {

// What a message is about: a character of the document's text that GB2312
// cannot store is such a message, which the next whole read of the text
// that succeeds shows to be no longer true.
enum class MessageCause { other, unstorable_text };

// Shows `text` (GB2312) in the information pane as the message of the
// document of `dialect`, and with `bring_forward` brings the pane's page to
// the front.
void show_document_message(platform::Forms& forms, Dialect dialect, const Text& text,
                           MessageCause cause = MessageCause::other, bool bring_forward = true);
// The document's message goes: out of the pane while it still shows it.
void forget_document_message(platform::Forms& forms, Dialect dialect);
// The document's whole text was just read in GB2312: a message that it
// holds a character GB2312 cannot store goes.
void forget_unstorable_text_message(platform::Forms& forms, Dialect dialect);
// The document in front changed (none: the start page, or no document):
// the pane swaps the message of the document it followed for that of the
// document now in front.
void show_messages_of(platform::Forms& forms, std::optional<Dialect> in_front);

// The document the user works on: the dialect of the tab in front while the
// project tabs show and the start page does not cover them (the HTML page
// in its design view too); none before any document and on the start page.
// What acts on a document acts on this one alone: the edit commands, the
// find window's range, the pane's messages and the event list.
std::optional<Dialect> document_in_front(platform::Forms& forms);

}  // namespace corvane::ui
