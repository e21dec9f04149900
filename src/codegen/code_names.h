// The names a component's code goes by in the page source: its style rule's
// selector, its element's 身份= or id=, and (as its page code name) its
// script functions. A component of most kinds is named by its kind word and
// number. A radio button or check box is named from its caption, once: when
// it is placed, when its caption changes and when its design is opened; the
// name is kept in the design model (and in the design file) while the
// component lives, so that two components never share one, however alike
// their captions.
#pragma once

#include <string_view>
#include <unordered_set>
#include <vector>

#include "codegen/component_reader.h"
#include "codegen/source_lines.h"
#include "model/kinds.h"
#include "model/program_state.h"

namespace corvane {

// The page code names (page_code_name) that the code names of a set of
// components give: two names that give one page code name clash, since
// their functions, and after a regeneration their rules, would be one.
using CodeNameKeys = std::unordered_set<Text>;

// The name a component named by its caption takes from the caption
// `caption`: its page code name, or, where that clashes with one of `taken`
// or reads as the name of a component of another kind ("按钮1"), the first
// of that name followed by "_2", "_3" ... that does neither.
Text new_code_name(std::string_view caption, const CodeNameKeys& taken);

// The keys of the code names of every radio button and check box of the
// design but `except` (which may be none), read through `reader` where the
// model holds none for a component.
CodeNameKeys code_name_keys(const DesignModel& design, const ComponentReader& reader, ComponentRef except = {});

// The code name of a component of `kind` whose own name is `own_name`
// (kind word and number) and whose caption is `caption`: the own name, or,
// for a kind named by its caption, the name the model keeps for it, the
// caption's page code name while it keeps none.
Text component_code_name(const DesignModel& design, ComponentKind kind, std::string_view own_name,
                         std::string_view caption);

// Gives the radio button or check box `component` (own name `own_name`) a
// code name from its caption, clashing with no other component's, and keeps
// it in the model; returns it.
Text give_code_name(DesignModel& design, const ComponentReader& reader, ComponentRef component,
                    std::string_view own_name, std::string_view caption);

// A radio button or check box of a design being opened: its caption, its
// place, and the code name its file keeps ("" for a file written before
// names were kept), which settling replaces by the name it goes by.
struct OpenedChoice {
  Text caption;
  int left = 0, top = 0;
  Text code_name;
};

// Settles the code names of the radio buttons and check boxes (in line
// order) of a design being opened with the page `code` (GB2312): no two
// alike by page code name, none the own name of a component of another kind
// (`own_names`, "按钮1"), none holding a line break.
//
// A kept name stands unless the page's style rule under it stands at the
// place of another of them and not at this one's: that name points at the
// other's code. A component without a name that stands goes by its caption
// where the page holds its code under the caption as it is (an older page
// wrote it so) and no other took that name, or where the caption is its own
// page code name. Where an older page holds the code of several components
// under one caption (twins), each takes the code whose rule stands at its
// place (else the first left), the first code keeps the caption and each
// further one is renamed in `code`, in its rule's selector and its element's
// 身份= or id=, to a name from the caption, which its component goes by. A
// component whose code the page does not hold gets a name from its caption
// as a new one does.
void settle_opened_code_names(std::vector<OpenedChoice>& choices, const std::unordered_set<Text>& own_names,
                              Text& code);

// The name under which the page `lines` holds the code of the component
// whose code name is `name`: the name itself where the page holds its style
// rule or element block under it (a page saved before captions were turned
// into identifiers wrote a caption as it was: "是|否", "同意 条款"), else its
// page code name (a whole page generated since writes that).
Text name_in_page(const PageLines& lines, std::string_view name);

}  // namespace corvane
