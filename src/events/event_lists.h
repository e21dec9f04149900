// The event list "事件_组合框": the events of the page or of a component
// kind, with the events already bound to the selection shown by their "√"
// texts.
#pragma once

#include <vector>

#include "common/text.h"
#include "model/kinds.h"
#include "model/program_state.h"
#include "platform/forms.h"

namespace corvane::events {

// The items of a kind's list before marking (each event begins with three
// blanks, each separator with one).
const std::vector<Text>& component_event_items(ComponentKind kind);
// The page's nineteen items.
const std::vector<Text>& window_event_items();

// The hint the list's edit field shows while no item is picked.
const Text& event_list_hint();

// `items` with every item bound to `name` replaced by its "√" text: each
// mark whose name equals `name` whole puts its text at its index. Marks
// with an index outside the list are skipped.
std::vector<Text> marked_event_items(std::vector<Text> items, const Text& name, const std::vector<EventMark>& marks);

// Whether the HTML page, its design or its code, is the document in front
// (ui::document_in_front): only then does the list offer events and a pick
// act, as the page's rows of the grid are live only then.
bool html_page_in_front(platform::Forms& forms);

// The list as the document in front has it: while the HTML page is in
// front, the events of its selection (the selected component's, else the
// page's); with the start page or another dialect's tab in front, none, so
// that nothing picked there reaches a page not shown.
void list_events_in_front(platform::Forms& forms);

// Refills "事件_组合框" for the selection (its name) of `kind`.
void list_events(platform::Forms& forms, ComponentKind kind);
// Refills "事件_组合框" with the page's events ("开发窗口").
void list_window_events(platform::Forms& forms);

}  // namespace corvane::events
