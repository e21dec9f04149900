// The information pane's messages about one document: they belong to it.
// The pane shows a document's message while that document is in front;
// another document coming in front takes it out of the pane, and it comes
// back with its document. It goes for good once what it says is no longer
// true, or when the document is replaced. What the pane says of anything
// else (the reference, the tools, the test folder) is left alone.
//
// A message rests on something (MessageCause): where that changes, the
// program says so here, and the message's owner, which alone knows when it
// stops being true, decides through the check it gave with the message.
#pragma once

#include <functional>
#include <optional>

#include "common/text.h"
#include "model/dialect.h"
#include "model/program_state.h"
#include "platform/forms.h"

namespace corvane::ui {

using corvane::MessageCause;
using corvane::MessageChange;

// What a message that holds only while a condition holds says after
// `change`: its words (new ones when they follow what changed), or nothing
// once it is no longer true. It reads only what `change` names, or state
// kept by itself, and changes nothing but that state.
using MessageCheck = std::function<std::optional<Text>(const MessageChange& change)>;

// Shows `text` (GB2312) in the information pane as the message of the
// document of `dialect`, resting on `cause`, and with `bring_forward` brings
// the pane's page to the front.
void show_document_message(platform::Forms& forms, Dialect dialect, const Text& text,
                           MessageCause cause = MessageCause::other, bool bring_forward = true);
// The same for a message that holds only while a condition holds: `check`,
// asked with no change, gives its words (nothing shows when it gives none),
// and it is asked again wherever what `cause` names changes
// (check_document_message) and when the document comes back in front.
void show_checked_message(platform::Forms& forms, Dialect dialect, MessageCause cause, MessageCheck check,
                          bool bring_forward);
// What the document's message rests on changed, as `change` says: a
// message resting on `cause` is checked again, the pane showing its new
// words, and goes when its check finds it no longer true.
void check_document_message(platform::Forms& forms, Dialect dialect, MessageCause cause,
                            const MessageChange& change = {});
// What messages resting on `cause` say is no longer true: the document's
// message resting on it goes.
void forget_document_message_on(platform::Forms& forms, Dialect dialect, MessageCause cause);
// The document's message goes: out of the pane while it still shows it.
void forget_document_message(platform::Forms& forms, Dialect dialect);
// The document's whole text was just read in GB2312: a message that it
// holds a character GB2312 cannot store goes.
inline void forget_unstorable_text_message(platform::Forms& forms, Dialect dialect) {
  forget_document_message_on(forms, dialect, MessageCause::unstorable_text);
}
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
