#include "ui/messages.h"

#include <utility>

#include "window_data/main_window.h"
#include "model/program_state.h"
#include "ui/controls.h"

namespace corvane::ui {

using platform::Forms;
using platform::Prop;

// The one way to a document's message.
struct DocumentMessageAccess {
  static Text& text(Dialect d) { return state().document(d).message.text; }
  static MessageCause& cause(Dialect d) { return state().document(d).message.cause; }
  static MessageCheck& check(Dialect d) { return state().document(d).message.check; }
};

namespace {

using Message = DocumentMessageAccess;

ComponentRef pane(Forms& f) { return main_control(f, main_window::kInformationBox); }

const Text& message_of(std::optional<Dialect> d) {
  static const Text none;
  return d ? Message::text(*d) : none;
}

// Whether the pane still shows what it was given as the message of `d`:
// nothing else has been written over it since.
bool pane_shows_message_of(Forms& f, std::optional<Dialect> d) {
  const ProgramState& s = state();
  return s.pane_follows_documents && s.pane_document == d && f.get_text(pane(f), Prop::caption) == message_of(d);
}

void show(Forms& f, Dialect d, const Text& text, MessageCause cause, MessageCheck check, bool bring_forward) {
  ProgramState& s = state();
  Message::text(d) = text;
  Message::cause(d) = cause;
  Message::check(d) = std::move(check);
  f.set_text(pane(f), Prop::caption, text);
  s.pane_follows_documents = true;
  s.pane_document = d;
  if (bring_forward) f.set_int(main_control(f, main_window::kInformationTabs), Prop::current_item, 0);
}

// Asks the document's checked message what it says after `change`: it goes
// when no longer true, and takes its new words, in the pane too while the
// pane shows it.
void check_message(Forms& f, Dialect d, const MessageChange& change) {
  if (Message::text(d).empty() || !Message::check(d)) return;
  const std::optional<Text> words = Message::check(d)(change);
  if (!words) {
    forget_document_message(f, d);
    return;
  }
  if (*words == Message::text(d)) return;
  if (pane_shows_message_of(f, d)) f.set_text(pane(f), Prop::caption, *words);
  Message::text(d) = *words;
}

}  // namespace

void show_document_message(Forms& f, Dialect d, const Text& text, MessageCause cause, bool bring_forward) {
  show(f, d, text, cause, {}, bring_forward);
}

void show_checked_message(Forms& f, Dialect d, MessageCause cause, MessageCheck check, bool bring_forward) {
  if (const std::optional<Text> words = check(MessageChange{}))
    show(f, d, *words, cause, std::move(check), bring_forward);
}

void check_document_message(Forms& f, Dialect d, MessageCause cause, const MessageChange& change) {
  if (Message::cause(d) == cause) check_message(f, d, change);
}

void forget_document_message_on(Forms& f, Dialect d, MessageCause cause) {
  if (Message::cause(d) == cause) forget_document_message(f, d);
}

void forget_document_message(Forms& f, Dialect d) {
  if (Message::text(d).empty()) return;
  if (pane_shows_message_of(f, d)) f.set_text(pane(f), Prop::caption, Text());
  Message::text(d).clear();
  Message::cause(d) = MessageCause::other;
  Message::check(d) = {};
}

void show_messages_of(Forms& f, std::optional<Dialect> in_front) {
  ProgramState& s = state();
  if (!s.pane_follows_documents || s.pane_document == in_front) return;
  // Something else was written over the message: the pane keeps that.
  if (!pane_shows_message_of(f, s.pane_document)) {
    s.pane_follows_documents = false;
    return;
  }
  // A message that holds only while a condition holds comes back as it
  // stands now.
  if (in_front) check_message(f, *in_front, MessageChange{});
  f.set_text(pane(f), Prop::caption, message_of(in_front));
  s.pane_document = in_front;
}

std::optional<Dialect> document_in_front(Forms& f) {
  const std::optional<Dialect> dialect = state().current_dialect;
  if (!dialect || !f.get_bool(main_control(f, main_window::kProjectTabs), Prop::visible)) return std::nullopt;
  if (f.get_bool(kDesignerWindowRef, Prop::visible) &&
      f.get_bool(designer_control(f, designer_window::kStartPage), Prop::visible))
    return std::nullopt;
  return dialect;
}

}  // namespace corvane::ui
