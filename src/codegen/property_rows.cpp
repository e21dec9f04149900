/*
 * Holds, as data, what each component kind can carry into its page source. kind_table builds one
 * KindTable per PropertyRows slot on its first call; small builders put the rows together, from a
 * plain style rule row up to whole width and height sets. patch_component_property asks the table
 * for the row of the changed property, uses its value form to write the value and the kind's
 * BlockForm to find the element block, then hands the row to run_edit. A property without a row
 * gives an empty patch, so a new property takes effect only once a row stands here.
 */
#include "codegen/property_rows.h"

#include <array>

#include "model/kind_descriptor.h"
#include "model/kind_table.h"

namespace corvane::patching {
namespace {

// The empty marker is what sends the key edit to the style rule rather than to the element block.
Row rule_row(PatchProperty p, Literal key) { return {p, Edit::key, {}, std::move(key), Term::px, ValueForm::plain}; }

// A row with a marker works on block lines, so its kind must also set has_block: without it
// patch_component_property looks for no block. The defaults suit a plain HTML attribute; a style
// length passes Term::px and ValueForm::plain instead.
Row tag_row(PatchProperty p, const Literal& marker, Literal key, Term term = Term::attribute,
            ValueForm value = ValueForm::attribute) {
  return {p, Edit::key, marker, std::move(key), term, value};
}

// A property's key as its kind's code records write it, "key=" in both
// languages: the page attribute of the same name.
Literal attribute_key(CodeKey key) { return {gb(key.chinese) + "=", Text(key.english) + "=", true}; }

// The key of property P as kind K's code records write it.
template <ComponentKind K, Property P>
Literal code_key() {
  // grid_row counts from 1, so row 1 is entry 0 of the kind's property list. All of this is
  // constexpr, so a row asked for a property the kind lacks, or for one without both key forms,
  // stops the build instead of writing a bad key into a page.
  constexpr int row = grid_row(K, P);
  static_assert(row > 0, "an attribute row of a property the kind lacks");
  constexpr CodeKey key = kind_properties_of(K)[row - 1].code;
  static_assert(!key.chinese.empty() && !key.english.empty(),
                "an attribute row takes the key of a property with both key forms");
  return attribute_key(key);
}

// Property P as an attribute of the tag lines holding `marker`.
template <ComponentKind K, Property P>
Row attribute_row(const Literal& marker, ValueForm value = ValueForm::attribute) {
  return tag_row(P, marker, code_key<K, P>(), Term::attribute, value);
}

// The position stands in the style rule for each set of rows built on this one; only the place of
// width and height differs between kinds.
std::vector<Row> position_rows() {
  return {rule_row(PatchProperty::left, lit("左边:", "left:")), rule_row(PatchProperty::top, lit("上边:", "top:"))};
}

// Takes the rows by value, so the result of another builder can be passed straight in and
// extended.
std::vector<Row> with(std::vector<Row> rows, std::initializer_list<Row> more) {
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

// `rows`, then the rows of the kind's plain tag attributes
// (PropertyDescription::tag_attribute) in the tag lines holding `marker`, in
// list order, each keyed by its code keys.
std::vector<Row> with_tag_attributes(std::vector<Row> rows, ComponentKind kind, const Literal& marker) {
  // These rows come after the given ones and row_of returns the first match, so a row listed by
  // hand wins over a flagged attribute of the same property.
  for (const PropertyDescription& d : kind_properties_of(kind))
    if (d.tag_attribute) rows.push_back(tag_row(d.property, marker, attribute_key(d.code)));
  return rows;
}

std::vector<Row> rule_geometry_rows() {
  return with(position_rows(), {rule_row(PatchProperty::width, lit("宽度:", "width:")),
                                rule_row(PatchProperty::height, lit("高度:", "height:"))});
}

// Width and height as style lengths of the tag lines holding `marker`.
std::vector<Row> style_size_rows(const Literal& marker) {
  // The same property takes a different key and end in each form: here "width:" with Term::px, in
  // attribute_size_rows "width=" with Term::attribute. Choose the form the kind's tag really uses,
  // since a key that is not in the line finds nothing to replace.
  return with(position_rows(),
              {tag_row(PatchProperty::width, marker, lit("宽度:", "width:"), Term::px, ValueForm::plain),
               tag_row(PatchProperty::height, marker, lit("高度:", "height:"), Term::px, ValueForm::plain)});
}

// Width and height as attributes of the tag lines holding `marker`.
std::vector<Row> attribute_size_rows(const Literal& marker) {
  return with(position_rows(), {tag_row(PatchProperty::width, marker, lit("宽度=", "width=")),
                                tag_row(PatchProperty::height, marker, lit("高度=", "height="))});
}

}  // namespace

// Built on first use, so the tables below can read the markers while they are being built
// themselves.
const EditBoxMarkers& edit_box_markers() {
  static const EditBoxMarkers m;
  return m;
}

// Indexed by PropertyRows.
const KindTable& kind_table(ComponentKind kind) {
  using K = ComponentKind;
  using P = Property;
  // Built once and never changed afterwards. Call keeps a reference to its Row, and row_of hands
  // out pointers into these vectors, so the tables must outlive each edit and must not grow later.
  static const std::array<KindTable, kPropertyRowsCount> tables = [] {
    // Each slot starts without a block and without rows; the code below fills in only what differs
    // from that.
    std::array<KindTable, kPropertyRowsCount> t{};
    auto at = [&](PropertyRows r) -> KindTable& { return t[static_cast<size_t>(r)]; };
    const Literal link_marker = lit("<链接 ", "<A ");
    const Literal link_key = lit("超链接=", "href=");

    KindTable& label = at(PropertyRows::label);
    label.has_block = true;
    // The three flags are opener_blank, closer_bracket and needs_rule, in that order. Here the
    // opener is looked for without its blank, the closer with its ">", and the block even when no
    // style rule opens.
    label.chinese = label.english = {false, true, false};
    // The closing true on the caption row is chinese_in_both_modes: patch_component_property
    // switches the mode before it writes the value and looks for the block, so both steps follow
    // the Chinese forms.
    label.rows =
        with(rule_geometry_rows(),
             {{PatchProperty::caption, Edit::label_caption, link_marker, {}, Term::attribute, ValueForm::text, true},
              {PatchProperty::link, Edit::label_link, link_marker, link_key, Term::attribute, ValueForm::quoted}});

    KindTable& button = at(PropertyRows::button);
    const Literal input = edit_box_markers().input;
    button.has_block = true;
    button.chinese = button.english = {false, true, false};
    // Caption and type are listed by hand because their key or edit is special; the button's
    // remaining tag attributes follow from its property descriptions.
    button.rows = with_tag_attributes(
        with(style_size_rows(input),
             {tag_row(PatchProperty::caption, input, lit("标题=", "value=")),
              {PatchProperty::button_type, Edit::button_type, input, {}, Term::attribute, ValueForm::button_type}}),
        K::button, input);

    KindTable& edit_box = at(PropertyRows::edit_box);
    const Literal area_opener = lit("<文字区块 ", "<TEXTAREA ", false);
    edit_box.has_block = true;
    edit_box.chinese = edit_box.english = {false, false, true};
    // Width and height have no marker, yet they are not style rule edits: edit_box_size picks the
    // line itself, as the size may stand in the input line or in the text area's opener.
    edit_box.rows =
        with(position_rows(),
             {{PatchProperty::width, Edit::edit_box_size, {}, lit("宽度:", "width:"), Term::px, ValueForm::plain},
              {PatchProperty::height, Edit::edit_box_size, {}, lit("高度:", "height:"), Term::px, ValueForm::plain},
              {PatchProperty::input_mode, Edit::input_mode, {}, {}, Term::attribute, ValueForm::input_mode},
              {PatchProperty::rows, Edit::area_key, area_opener, lit("行数=", "rows=", false), Term::blank,
               ValueForm::attribute},
              {PatchProperty::columns, Edit::area_key, area_opener, lit("列数=", "cols=", false), Term::blank,
               ValueForm::attribute}});

    KindTable& picture = at(PropertyRows::picture_box);
    const Literal image = lit("<图片 ", "<IMG ");
    picture.has_block = true;
    picture.chinese = picture.english = {false, false, true};
    picture.rows =
        with(attribute_size_rows(image),
             {attribute_row<K::picture_box, P::description>(image),
              attribute_row<K::picture_box, P::picture_path>(image, ValueForm::quoted),
              {PatchProperty::link, Edit::picture_link, link_marker, link_key, Term::attribute, ValueForm::quoted}});

    // has_block stays false, so no element block is searched for; all four rows edit the style
    // rule.
    at(PropertyRows::choice_box).rows = rule_geometry_rows();

    // The two languages differ here: the Chinese block is looked for only once the style rule has
    // opened, the English one in any case.
    KindTable& combo = at(PropertyRows::combo_box);
    combo.has_block = true;
    combo.chinese = {true, false, true};
    combo.english = {false, true, false};
    // The sizes belong to the list's own tag, but the caption goes to the option lines inside it,
    // hence the second marker.
    combo.rows = with(style_size_rows(lit("<组合框 ", "<SELECT ")),
                      {attribute_row<K::combo_box, P::caption>(lit("<选项 ", "<OPTION "))});

    KindTable& player = at(PropertyRows::player);
    const Literal media = lit("<多媒体 ", "<EMBED ");
    player.has_block = true;
    player.chinese = {true, false, true};
    player.english = {false, false, true};
    // Autostart and loop are ordinary attributes that take a truth word either way. Hidden uses
    // Edit::flag, because that attribute is present only while it is true and has to be inserted
    // or dropped.
    player.rows =
        with(attribute_size_rows(media), {attribute_row<K::player, P::media_path>(media, ValueForm::quoted),
                                          attribute_row<K::player, P::start_time>(media),
                                          attribute_row<K::player, P::volume>(media),
                                          attribute_row<K::player, P::control_style>(media, ValueForm::control_style),
                                          attribute_row<K::player, P::autostart>(media, ValueForm::truth),
                                          attribute_row<K::player, P::loop>(media, ValueForm::truth),
                                          {PatchProperty::hidden, Edit::flag, media, code_key<K::player, P::hidden>(),
                                           Term::attribute, ValueForm::truth}});

    KindTable& text_box = at(PropertyRows::text_box);
    const Literal font = lit("<设置文字 ", "<FONT ");
    text_box.has_block = true;
    text_box.chinese = {true, false, true};
    text_box.english = {true, true, true};
    // The size of a text box is in its style rule, while colour and the flagged attributes are in
    // the font tag, so one kind mixes rule rows and tag rows.
    text_box.rows = with_tag_attributes(with(rule_geometry_rows(), {attribute_row<K::text_box, P::text_colour>(font)}),
                                        K::text_box, font);

    KindTable& table = at(PropertyRows::table);
    const Literal grid = lit("<表格 ", "<TABLE ");
    table.has_block = true;
    table.chinese = {true, false, true};
    table.english = {false, true, true};
    table.rows = with(
        attribute_size_rows(grid),
        {attribute_row<K::table, P::border>(grid), attribute_row<K::table, P::cell_spacing>(grid),
         attribute_row<K::table, P::frame_spacing>(grid), attribute_row<K::table, P::border_colour>(grid),
         attribute_row<K::table, P::light_border_colour>(grid), attribute_row<K::table, P::dark_border_colour>(grid),
         attribute_row<K::table, P::background_colour>(grid)});

    // A colour has no px after it, so this declaration ends at its semicolon: in
    // "background-color:#FF0000;" the value is "#FF0000".
    at(PropertyRows::rectangle_bar).rows = with(rule_geometry_rows(), {{PatchProperty::background_colour,
                                                                        Edit::key,
                                                                        {},
                                                                        lit("背景颜色:", "background-color:"),
                                                                        Term::semicolon,
                                                                        ValueForm::plain}});
    // A slot not filled above keeps an empty row list, for which row_of returns null and the patch
    // comes back empty.
    return t;
  }();
  // The kind's descriptor names the slot, so kinds that name the same slot share one table.
  return tables[static_cast<size_t>(kind_descriptor(kind).code.properties)];
}

}  // namespace corvane::patching
