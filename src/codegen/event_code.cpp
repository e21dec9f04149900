/*
 * Turns event marks into the page source that ties an event to a script function: the attribute
 * that calls the function and the skeleton that defines it. A mark text is cut down to its event
 * word, whose row in kEventAttributes decides the attribute name for the page mode. Function names
 * go through page_code_name in the attribute and the skeleton alike, so call and definition agree.
 * EventMarks indexes marks by their code names. The lookup tables are built on first use and not
 * changed afterwards.
 */
#include "codegen/event_code.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace corvane {
namespace {

// The attribute of each event word that is not the word itself: in
// standard HTML its event attribute; in the Chinese tag dialect the Chinese
// attribute that the page translator turns into that attribute, where the
// event word itself does not translate to it. A word without a row keeps
// itself.
struct EventAttributeRow {
  // Stored without "√", blanks or "=", the form event_word_of yields; the lookup converts it with
  // gb before using it as a key.
  const char* word;
  // Holds its own leading blank and "=", because event_attribute_name returns it as it stands; the
  // Chinese column has neither and gets both added there.
  std::string_view english;
  const char* chinese;  // nullptr: the word itself
};

// Two words may share an attribute: "表单获得用户输入" and "元素获得用户输入" both give " oninput=" in English and
// " 元素获得用户输入=" in Chinese. The words themselves have to be unique, since emplace keeps the first
// row of a word and ignores a later one.
constexpr EventAttributeRow kEventAttributes[] = {
    {"获得焦点", " onfocus=", nullptr},
    {"失去焦点", " onblur=", nullptr},
    {"尺寸被改变", " onresize=", nullptr},
    {"单击鼠标", " onclick=", nullptr},
    {"双击鼠标", " ondblclick=", nullptr},
    {"鼠标被按下", " onmousedown=", nullptr},
    {"鼠标被松开", " onmouseup=", nullptr},
    {"鼠标被移动", " onmousemove=", nullptr},
    {"鼠标移入", " onmouseover=", nullptr},
    {"鼠标移出", " onmouseout=", nullptr},
    {"转动鼠标滚轮", " onmousewheel=", nullptr},
    {"提交表单", " onsubmit=", nullptr},
    {"窗口隐藏", " onpagehide=", nullptr},
    {"窗口可视", " onpageshow=", nullptr},
    // The page's own events and the edit box's: each as the standard
    // attribute it stands for, so that a browser calls the handler.
    {"窗口创建完毕", " onload=", "文档加载"},
    {"窗口即将关闭", " onbeforeunload=", "文档加载之前"},
    {"历史记录改变", " onpopstate=", nullptr},
    {"表单改变", " onchange=", "被改变"},
    {"表单重置", " onreset=", nullptr},
    {"表单获得用户输入", " oninput=", "元素获得用户输入"},
    {"元素获得用户输入", " oninput=", nullptr},
    {"按下按键入", " onkeydown=", "按下按键"},
    {"按下并松开按键", " onkeypress=", nullptr},
    {"松开按键", " onkeyup=", nullptr},
};

// The row of an event word, or nullptr.
const EventAttributeRow* event_attribute_row(const Text& word) {
  // Filled once, on the first call. The values point into kEventAttributes, which lives as long as
  // the program, so a returned row stays valid.
  static const std::unordered_map<Text, const EventAttributeRow*> table = [] {
    std::unordered_map<Text, const EventAttributeRow*> t;
    for (const EventAttributeRow& row : kEventAttributes) t.emplace(gb(row.word), &row);
    return t;
  }();
  const auto it = table.find(word);
  return it == table.end() ? nullptr : it->second;
}

// The event text of a mark text (" 单击鼠标": "√" off, its blank kept) and
// its word (blanks off, cut before an "=").
Text event_text_of(std::string_view mark_text) { return mid_text(mark_text, 3); }
Text event_word_of(const Text& event_text) {
  Text word = trim_leading_spaces(event_text);
  const int equals = search_text(word, "=");
  // Positions from search_text count from 1: an "=" found at 5 leaves the 4 bytes before it.
  if (equals > 0) word.resize(static_cast<size_t>(equals - 1));
  return word;
}

// The words a script keeps for itself: a function may not be named so.
bool is_reserved_script_word(std::string_view word) {
  static constexpr std::string_view kWords[] = {
      "arguments", "await",      "break",     "case",   "catch",    "class",  "const",      "continue",
      "debugger",  "default",    "delete",    "do",     "else",     "enum",   "eval",       "export",
      "extends",   "false",      "finally",   "for",    "function", "if",     "implements", "import",
      "in",        "instanceof", "interface", "let",    "new",      "null",   "package",    "private",
      "protected", "public",     "return",    "static", "super",    "switch", "this",       "throw",
      "true",      "try",        "typeof",    "var",    "void",     "while",  "with",       "yield",
  };
  // Case counts, as it does in script: "class" is reserved, "Class" is not.
  for (std::string_view w : kWords)
    if (w == word) return true;
  return false;
}

// The names an inline event handler (an element's onclick="name();")
// resolves before the page's functions, sorted: the members of the element
// it stands on (a check box or radio button, the body tag), of the form
// that holds the element and of the document, and the globals no script
// may declare a function under. A handler calling one of them never
// reaches the page's function of that name; open() and write() empty the
// page instead. The web engine's members, checked against it by the
// events' browser test.
constexpr std::string_view kNamesFoundBeforeThePage =
    "ATTRIBUTE_NODE CDATA_SECTION_NODE COMMENT_NODE DOCUMENT_FRAGMENT_NODE DOCUMENT_NODE "
    "DOCUMENT_POSITION_CONTAINED_BY DOCUMENT_POSITION_CONTAINS DOCUMENT_POSITION_DISCONNECTED "
    "DOCUMENT_POSITION_FOLLOWING DOCUMENT_POSITION_IMPLEMENTATION_SPECIFIC DOCUMENT_POSITION_PRECEDING "
    "DOCUMENT_TYPE_NODE ELEMENT_NODE ENTITY_NODE ENTITY_REFERENCE_NODE Infinity NOTATION_NODE NaN "
    "PROCESSING_INSTRUCTION_NODE TEXT_NODE URL __defineGetter__ __defineSetter__ __lookupGetter__ "
    "__lookupSetter__ __proto__ aLink accept acceptCharset accessKey action activeElement addEventListener "
    "adoptNode adoptedStyleSheets align alinkColor all alt anchors animate appendChild applets ariaAtomic "
    "ariaAutoComplete ariaBusy ariaChecked ariaColCount ariaColIndex ariaColSpan ariaCurrent ariaDescription "
    "ariaDisabled ariaExpanded ariaHasPopup ariaHidden ariaInvalid ariaKeyShortcuts ariaLabel ariaLevel ariaLive "
    "ariaModal ariaMultiLine ariaMultiSelectable ariaOrientation ariaPlaceholder ariaPosInSet ariaPressed "
    "ariaReadOnly ariaRelevant ariaRequired ariaRoleDescription ariaRowCount ariaRowIndex ariaRowSpan "
    "ariaSelected ariaSetSize ariaSort ariaValueMax ariaValueMin ariaValueNow ariaValueText assignedSlot "
    "attachInternals attachShadow attributeStyleMap attributes autocapitalize autocomplete autofocus background "
    "baseURI bgColor blur body captureEvents caretRangeFromPoint characterSet charset checkValidity checked "
    "childElementCount childNodes children classList className clear click clientHeight clientLeft clientTop "
    "clientWidth cloneNode close closest compareDocumentPosition compatMode computedStyleMap constructor "
    "contains contentEditable contentType cookie createAttribute createAttributeNS createCDATASection "
    "createComment createDocumentFragment createElement createElementNS createEvent createExpression "
    "createNSResolver createNodeIterator createProcessingInstruction createRange createTextNode createTreeWalker "
    "currentScript dataset defaultChecked defaultValue defaultView designMode dir dirName disabled dispatchEvent "
    "doctype document documentElement documentURI domain draggable elementFromPoint elementTiming elements "
    "elementsFromPoint embeds encoding enctype enterKeyHint evaluate execCommand exitFullscreen "
    "exitPictureInPicture exitPointerLock featurePolicy fgColor files firstChild firstElementChild focus fonts "
    "form formAction formEnctype formMethod formNoValidate formTarget forms fragmentDirective fullscreenElement "
    "fullscreenEnabled getAnimations getAttribute getAttributeNS getAttributeNames getAttributeNode "
    "getAttributeNodeNS getBoundingClientRect getClientRects getElementById getElementsByClassName "
    "getElementsByName getElementsByTagName getElementsByTagNameNS getInnerHTML getRootNode getSelection "
    "hasAttribute hasAttributeNS hasAttributes hasChildNodes hasFocus hasOwnProperty hasPointerCapture head "
    "height hidden id images implementation importNode incremental indeterminate inert innerHTML innerText "
    "inputEncoding inputMode insertAdjacentElement insertAdjacentHTML insertAdjacentText insertBefore "
    "isConnected isContentEditable isDefaultNamespace isEqualNode isPrototypeOf isSameNode labels lang lastChild "
    "lastElementChild lastModified length link linkColor links list localName location lookupNamespaceURI "
    "lookupPrefix matches max maxLength method min minLength multiple name namespaceURI nextElementSibling "
    "nextSibling noValidate nodeName nodeType nodeValue nonce normalize offsetHeight offsetLeft offsetParent "
    "offsetTop offsetWidth onabort onafterprint onanimationend onanimationiteration onanimationstart onauxclick "
    "onbeforecopy onbeforecut onbeforematch onbeforepaste onbeforeprint onbeforeunload onbeforexrselect onblur "
    "oncancel oncanplay oncanplaythrough onchange onclick onclose oncontextlost oncontextmenu oncontextrestored "
    "oncopy oncuechange oncut ondblclick ondrag ondragend ondragenter ondragleave ondragover ondragstart ondrop "
    "ondurationchange onemptied onended onerror onfocus onformdata onfreeze onfullscreenchange onfullscreenerror "
    "ongotpointercapture onhashchange oninput oninvalid onkeydown onkeypress onkeyup onlanguagechange onload "
    "onloadeddata onloadedmetadata onloadstart onlostpointercapture onmessage onmessageerror onmousedown "
    "onmouseenter onmouseleave onmousemove onmouseout onmouseover onmouseup onmousewheel onoffline ononline "
    "onpagehide onpageshow onpaste onpause onplay onplaying onpointercancel onpointerdown onpointerenter "
    "onpointerleave onpointerlockchange onpointerlockerror onpointermove onpointerout onpointerover "
    "onpointerrawupdate onpointerup onpopstate onprogress onratechange onreadystatechange onrejectionhandled "
    "onreset onresize onresume onscroll onsearch onsecuritypolicyviolation onseeked onseeking onselect "
    "onselectionchange onselectstart onslotchange onstalled onstorage onsubmit onsuspend ontimeupdate ontoggle "
    "ontransitioncancel ontransitionend ontransitionrun ontransitionstart onunhandledrejection onunload "
    "onvisibilitychange onvolumechange onwaiting onwebkitanimationend onwebkitanimationiteration "
    "onwebkitanimationstart onwebkitfullscreenchange onwebkitfullscreenerror onwebkittransitionend onwheel open "
    "outerHTML outerText ownerDocument parentElement parentNode part pattern pictureInPictureElement "
    "pictureInPictureEnabled placeholder plugins pointerLockElement prefix previousElementSibling "
    "previousSibling propertyIsEnumerable queryCommandEnabled queryCommandIndeterm queryCommandState "
    "queryCommandSupported queryCommandValue querySelector querySelectorAll readOnly readyState referrer "
    "releaseEvents releasePointerCapture removeAttribute removeAttributeNS removeAttributeNode removeChild "
    "removeEventListener replaceChild reportValidity requestFullscreen requestPointerLock requestSubmit required "
    "reset rootElement scripts scroll scrollBy scrollHeight scrollIntoView scrollIntoViewIfNeeded scrollLeft "
    "scrollTo scrollTop scrollWidth scrollingElement select selectionDirection selectionEnd selectionStart "
    "setAttribute setAttributeNS setAttributeNode setAttributeNodeNS setCustomValidity setPointerCapture "
    "setRangeText setSelectionRange shadowRoot showPicker size spellcheck src step stepDown stepUp style "
    "styleSheets submit tabIndex tagName target text textContent timeline title toLocaleString toString "
    "toggleAttribute top translate type undefined useMap vLink validationMessage validity value valueAsDate "
    "valueAsNumber valueOf virtualKeyboardPolicy visibilityState vlinkColor wasDiscarded webkitCancelFullScreen "
    "webkitCurrentFullScreenElement webkitEntries webkitExitFullscreen webkitFullscreenElement "
    "webkitFullscreenEnabled webkitHidden webkitIsFullScreen webkitMatchesSelector webkitRequestFullScreen "
    "webkitRequestFullscreen webkitVisibilityState webkitdirectory width willValidate window write writeln "
    "xmlEncoding xmlStandalone xmlVersion";

// The names above, split once.
const std::vector<std::string_view>& names_found_first() {
  // The pieces of the literal join without a separator, so each piece but the last has to end in a
  // blank, or two names would merge into one. The views point into the literal, which outlives
  // them.
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> split;
    for (size_t at = 0; at < kNamesFoundBeforeThePage.size();) {
      // No blank follows the last name: find then returns npos, the minimum brings that down to
      // the length, and the next start lies past the end, which stops the loop.
      const size_t end = std::min(kNamesFoundBeforeThePage.find(' ', at), kNamesFoundBeforeThePage.size());
      split.push_back(kNamesFoundBeforeThePage.substr(at, end - at));
      at = end + 1;
    }
    return split;
  }();
  return names;
}

bool found_before_the_page(std::string_view name) {
  // The empty test has to come first, since front() needs a character to read.
  if (name.empty() || is_lead_byte(name.front())) return false;  // every one of them is ASCII
  const std::vector<std::string_view>& names = names_found_first();
  // The search relies on the names standing in byte order: capitals before "_", and "_" before
  // small letters, as in "URL", "__proto__", "aLink". A name added out of order can be missed, or
  // make the search miss others.
  return std::binary_search(names.begin(), names.end(), name);
}

// Whether the double-byte character at `c` is a Chinese ideograph, which a
// script name may hold anywhere: GB2312's two levels and GBK's extensions.
// Its symbols, full-width forms and punctuation may not.
bool is_ideograph(unsigned char lead, unsigned char trail) {
  if (lead >= 0xB0 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE) return true;
  // These values are no GBK trail bytes, so they are ruled out before the extension ranges below,
  // which test the trail loosely or not at all.
  if (trail == 0x7F || trail < 0x40 || trail == 0xFF) return false;
  if (lead >= 0x81 && lead <= 0xA0) return true;         // GBK/3
  // The upper limit on the trail matters: from A1 on, the leads AA to AF and F8 to FE hold no
  // ideographs of the standard set. A full-width "（", A3 A8, fails as well, its lead lying between
  // the two extension ranges.
  return lead >= 0xAA && lead <= 0xFE && trail <= 0xA0;  // GBK/4
}

}  // namespace

// Makes a name a script can declare and an inline handler can reach. Ideographs, ASCII letters,
// digits, "_" and "$" stay, and other characters become "_". Different names can end up the same:
// "a b" and "a_b" both give "a_b". At most one byte is added, before a leading digit or at the
// end, hence the reserve of one extra.
Text page_code_name(std::string_view name) {
  Text out;
  out.reserve(name.size() + 1);
  for (size_t i = 0; i < name.size();) {
    const size_t width = char_width_at(name, i);
    const auto c = static_cast<unsigned char>(name[i]);
    // The width is tested first, so a second byte is read only for a double-byte character.
    if (width == 2 && is_ideograph(c, static_cast<unsigned char>(name[i + 1]))) {
      out.append(name.substr(i, 2));
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$') {
      // A script name may not begin with a digit: "2a" becomes "_2a". Later digits need nothing,
      // as `out` is no longer empty by then.
      if (out.empty() && c >= '0' && c <= '9') out += '_';
      out += static_cast<char>(c);
    } else {
      // A double-byte symbol gives a single "_", because the step below passes both of its bytes:
      // "a（b" becomes "a_b".
      out += '_';
    }
    i += width;
  }
  // The finished name is tested, not the one passed in, since a replacement can itself produce a
  // taken name: "ELEMENT NODE" turns into "ELEMENT_NODE", which is in the list, and so ends as
  // "ELEMENT_NODE_". An empty name becomes "_".
  if (out.empty() || is_reserved_script_word(out) || found_before_the_page(out)) out += '_';
  return out;
}

// The span refers to the static list, so it stays valid for the whole run.
std::span<const std::string_view> names_found_before_the_page() { return names_found_first(); }

// Keeps names_ in step with the marks, names_[i] being the code name of marks[i], while by_name_
// maps a code name to the positions that share it, in ascending order.
EventMarks::EventMarks(const std::vector<EventMark>& marks, MarkName reading) : marks_(marks) {
  names_.reserve(marks.size());
  for (const EventMark& mark : marks) {
    // Unless whole names are asked for, the name ends before its first "|": "a|b" has its bar at 2
    // and is read as "a". A result of 0 or less means no cut.
    const int bar = reading == MarkName::whole ? 0 : search_text(mark.name, "|");
    names_.push_back(page_code_name_of(bar > 0 ? mark.name.substr(0, static_cast<size_t>(bar - 1)) : mark.name));
    // The name has just been added, so its position is the size less one.
    by_name_[names_.back()].push_back(names_.size() - 1);
  }
}

// Converts `name` as the constructor did, so a caller passes the plain name. A "|" is not cut off
// here, even where the marks were read up to theirs.
const std::vector<size_t>& EventMarks::of(const Text& name) const {
  // A reference is returned, so a miss needs an empty list that outlives the call.
  static const std::vector<size_t> none;
  const auto it = by_name_.find(page_code_name_of(name));
  return it == by_name_.end() ? none : it->second;
}

// For "√ 窗口创建完毕" the English name is " onload=" and the Chinese one " 文档加载=". The leading blank
// sets the attribute apart from what precedes it in the tag.
Text event_attribute_name(PageMode mode, std::string_view mark_text) {
  const Text event_text = event_text_of(mark_text);
  if (const EventAttributeRow* row = event_attribute_row(event_word_of(event_text))) {
    if (mode == PageMode::english) return Text(row->english);
    if (row->chinese) return " " + gb(row->chinese) + "=";
  }
  // Reached in either mode for a word without a row, and in Chinese mode for a row whose Chinese
  // column is null: "√ 单击鼠标" gives " 单击鼠标=".
  return event_text + "=";
}

// Skips the table, so the event word itself is the attribute name whatever the page mode.
Text legacy_event_attribute_name(std::string_view mark_text) { return event_text_of(mark_text) + "="; }

// Lists the bare names, without blank or "=", under which an event may stand in a page: Chinese,
// English, then legacy. "√ 窗口创建完毕" gives three, "文档加载", "onload" and "窗口创建完毕".
std::vector<Text> event_attribute_names(std::string_view mark_text) {
  std::vector<Text> names;
  for (const Text& name :
       {event_attribute_name(PageMode::chinese, mark_text), event_attribute_name(PageMode::english, mark_text),
        legacy_event_attribute_name(mark_text)}) {
    Text bare(trim_leading_spaces_view(name));
    if (!bare.empty() && bare.back() == '=') bare.pop_back();
    // Names often coincide and are kept once: for "√ 单击鼠标" the Chinese and the legacy name are
    // equal, which leaves two. An empty event text leaves nothing once its "=" is off and is
    // skipped.
    if (!bare.empty() && std::find(names.begin(), names.end(), bare) == names.end()) names.push_back(std::move(bare));
  }
  return names;
}

// In English mode "√ 单击鼠标" with the function "open" gives " onclick="open_();"", the name changed
// because the document's own open() would be called otherwise.
Text event_attribute(PageMode mode, std::string_view mark_text, std::string_view function) {
  Text out = event_attribute_name(mode, mark_text);
  out += '"';
  out += page_code_name(function);
  // The ";" ends the call inside the quotes: outside them a browser would
  // read it as an attribute of its own.
  out += "();\"";
  return out;
}

// The mode picks the tag and the function keyword. The form sets the indent and, in English mode
// only, the case of the tag; the Chinese tags are the same in both forms.
Text script_skeleton(PageMode mode, SkeletonForm form, std::string_view function) {
  const bool chinese = mode == PageMode::chinese;
  const bool generated = form == SkeletonForm::generated;
  const std::string_view indent = generated ? " " : "";
  Text out(indent);
  if (chinese) out += GB("<脚本");
  else out += generated ? "<script" : "<SCRIPT";
  out += " type=text/javascript> \r\n//<![CDATA[\r\n";
  out += indent;
  out += chinese ? GB("函数 ") : Text("function ");
  // Needs the same conversion as event_attribute, or the handler would call a function the page
  // does not define.
  out += page_code_name(function);
  out += "() {\r\n";
  // The hint is a script comment, written in Chinese in both modes, so the new function does
  // nothing until it is filled in.
  out += GB(" //在这里写你的调用内容，列如： alert(\"要提示的文本\")");
  out += "\r\n }\r\n //]]>\r\n";
  if (chinese) out += GB("</脚本>");
  else out += generated ? "</script>" : "</SCRIPT>";
  out += "\r\n";
  return out;
}

}  // namespace corvane
