// Whole-page regeneration and the live preview: the page source rebuilt from
// the design in the current mode, written to the preview file in the test
// folder and shown in "实时运行网页_超文本浏览框".
#pragma once

#include "common/text.h"
#include "platform/forms.h"

namespace corvane::designer {

// The live preview file: the program's folder followed by
// "/测试程序/Corvane动态测试.html" (GB2312).
Text live_preview_path();

// Writes the page to the live preview file and, only when the write
// succeeded, points the preview browser at it, which loads it anew, and
// waits for both (see refresh_live_preview_aside for a design step). In
// Chinese mode (the page mode at this moment) the file holds the
// editor's page translated into standard HTML, otherwise the editor's text
// as it is; both GB2312, no character set declared. The file is replaced
// atomically. A missing test folder writes nothing, says nothing and leaves
// the browser on its page. A file that cannot be written (no permission, a
// full disk) leaves the browser as it is too, and the first such failure
// brings the information pane to the front with the reason; it says so again
// only after a write has succeeded. An editor text that cannot be stored in
// GB2312 writes nothing either (the information pane names the character).
// True when the file was written.
bool refresh_live_preview(platform::Forms& forms);

// The same refresh as a design step makes it: the page's changes since the
// last refresh (the whole page where they are not known) go to the thread
// that writes the preview, which keeps its own copy of the page, makes the
// preview text and replaces the file, while the step goes on. Once the file
// is written the event loop points the browser at it, or says why it was
// not written, as refresh_live_preview does. Refreshes made while a write
// is under way are written once that is done, together, as the newest
// page: the file is always a whole page, and the browser, which loads the
// newest address it was given once its load under way ends, never ends on
// an older page than the editor's last. A small page is written and shown
// before this returns, as refresh_live_preview does.
void refresh_live_preview_aside(platform::Forms& forms);

// Waits until every refresh asked for so far is written, then points the
// browser at the file or says why not, as the event loop would have done:
// for what needs the file as the last step left it. True when an outcome
// was shown.
bool finish_live_preview(platform::Forms& forms);

// Waits for the writes under way and forgets the page the writer keeps: the
// run ends (its test folder may go).
void forget_live_preview();

// Runs the page generator of one mode as its callers must: shows the
// designer window, builds the page from the design model and the live
// components, then sets it as the whole text of "HTML_代码编辑框" and shows
// the editor. A page that does not convert for the editor, or one built
// from a component text or page title holding a character GB2312 cannot
// store, leaves the editor as it was (hidden or shown) and the information
// pane says why. True when the editor holds the new page. Runs to its end without
// letting window events in. Given the page it `replaces` (GB2312), the new
// page's script functions keep the bodies the user wrote into the functions
// of the same name there (keep_handler_bodies).
bool generate_page_source_cn(platform::Forms& forms, const Text* replaces = nullptr);
bool generate_page_source_en(platform::Forms& forms, const Text* replaces = nullptr);

// Only while "动态代码生成_选择框" is checked: sets the HTML editor's width
// from "项目_高级选择夹" and "组件箱_分组框", regenerates the page in the page
// mode, refreshes the live preview (not when the new page
// could not be set: the preview keeps the page it shows) and brings page 4
// ("实时运行网页") of "信息提示高级选择夹" to the front, whether or not the
// preview file was written, unless the information pane has just said why
// it was not. Unchecked, nothing at all changes.
void regenerate_page_and_preview(platform::Forms& forms);

// The page source follows the switch into English mode: the editor's page,
// written in the Chinese tag dialect, is replaced by its translation into
// standard HTML, so that the English-mode writers find every component's
// code and the live preview shows the page as it is; while dynamic
// generation is on the live preview follows. An empty editor stays empty. A
// page that cannot be read or whose translation does not convert leaves the
// editor as it is (the information pane says why). True when the editor
// holds the translated page (or is empty).
// The Chinese page it was translated from is kept for the way back.
bool translate_page_source_to_english(platform::Forms& forms);

// The page source follows the switch back into Chinese mode: the English
// page is brought back into the Chinese tag dialect (translate_page_back),
// from the Chinese page kept at the switch into English mode where there is
// one, so that every line the English page kept comes back as it was and
// the lines changed in English come back in Chinese. Lines that Chinese mode
// would compile otherwise are named in a question first (OK, Cancel):
// Cancel changes nothing. A page that cannot be read changes nothing either
// (the information pane says why). True when the editor holds the Chinese
// page (or is empty); false when nothing changed. The live preview is the
// caller's, once Chinese mode is ticked.
bool translate_page_source_to_chinese(platform::Forms& forms);

}  // namespace corvane::designer
