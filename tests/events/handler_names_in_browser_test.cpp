// The names of the page's functions, as inline event handlers reach them in
// the real web engine: a handler calling a name that the element it stands
// on, the element's form or the document holds itself (or that names a
// global no function may take) never reaches the page's function of that
// name, and the name the page's code gets instead is reached everywhere.
#include <string>

#include "app/program_fixture.h"
#include "codegen/event_code.h"
#include "common/files.h"
#include "platform/editor/web_browser.h"
#include "window_data/main_window.h"

namespace corvane::app::testing {
namespace {

class HandlerNamesInBrowser : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    start();
  }
  platform::WebBrowser& browser() { return *forms_->browser(main(main_window::kLivePreviewBrowser)); }
  // Loads `html` (ASCII) as a page of its own.
  void load(const std::string& file, const std::string& html) {
    const std::filesystem::path path = run_dir_ / file;
    ASSERT_TRUE(write_file_atomic(path, html));
    ASSERT_TRUE(browser().set_address(gb(path.string())) && browser().wait_until_loaded());
  }
  std::string in_page(const std::string& script) {
    return browser().run_script_sync(script, 60000).value_or("(no answer)");
  }

  // The places a handler of ours stands on: a check box in a form (a submit
  // button's form holds what follows it), a radio button in none, the body
  // tag (the page's own events).
  static constexpr const char* kPlaces =
      "<form action=\"javascript:void 0\" onsubmit=\"return false\"><input type=checkbox id=boxed></form>\n"
      "<input type=radio id=free>\n";
  static constexpr const char* kPlaceList =
      "[document.getElementById('boxed'), document.getElementById('free'), document.body]";
};

// Each listed name and its page code name are functions of the page; a
// handler calling the name reaches no function of the page in at least one
// place, one calling the code name reaches it in all three.
TEST_F(HandlerNamesInBrowser, NoHandlerReachesAListedNameAndEveryOneReachesItsCodeName) {
  std::string html =
      "<html><head><title>t</title></head><body>\n" + std::string(kPlaces) + "<script>var reached = {};</script>\n";
  std::string pairs = "[";
  for (std::string_view name : names_found_before_the_page()) {
    const std::string code = utf8(page_code_name(name));
    ASSERT_NE(code, name);
    // Each function in a script of its own: one that cannot be declared
    // (top, window) fails alone.
    for (const std::string& f : {std::string(name), code})
      html += "<script>function " + f + "() { reached['" + f + "'] = (reached['" + f + "'] || 0) + 1; }</script>\n";
    pairs += "['" + std::string(name) + "', '" + code + "'],";
  }
  html += "</body></html>\n";
  pairs += "]";
  ASSERT_NO_FATAL_FAILURE(load("names.html", html));
  // Every handler is compiled before any runs; the code names' run first,
  // as open() and write() empty the page.
  const std::string answer = in_page(R"JS((() => {
  const places = )JS" + std::string(kPlaceList) +
                                     R"JS(;
  const pairs = )JS" + pairs + R"JS(;
  const handler = (place, f) => {
    place.setAttribute('onclick', f + '();');
    const h = place.onclick;
    place.removeAttribute('onclick');
    return () => { try { h.call(place); } catch (e) {} };
  };
  const codes = [], names = [];
  for (const [name, code] of pairs)
    for (const place of places) { codes.push(handler(place, code)); names.push(handler(place, name)); }
  codes.forEach(run => run());
  names.forEach(run => run());
  const wrong = [];
  for (const [name, code] of pairs) {
    if (reached[code] !== places.length) wrong.push(code + ' not reached');
    if (reached[name] === places.length) wrong.push(name + ' reached');
  }
  return wrong.join(', ') || 'none';
})())JS");
  EXPECT_EQ(answer, "none");
}

// The list holds every name the engine's elements, forms and document
// answer in those places: any other member, declared a function of the
// page, is reached by a handler in all three.
TEST_F(HandlerNamesInBrowser, TheListHoldsEveryNameAHandlerFindsBeforeThePage) {
  ASSERT_NO_FATAL_FAILURE(
      load("members.html", "<html><head><title>t</title></head><body>\n" + std::string(kPlaces) + "</body></html>\n"));
  std::string listed = "new Set([";
  for (std::string_view name : names_found_before_the_page()) listed += "'" + std::string(name) + "',";
  listed += "])";
  const std::string answer = in_page(R"JS((() => {
  const places = )JS" + std::string(kPlaceList) +
                                     R"JS(;
  const listed = )JS" + listed + R"JS(;
  const declare = window.eval;
  const members = new Set();
  for (const o of [...places, places[0].form, document])
    for (let p = o; p; p = Object.getPrototypeOf(p))
      for (const k of Object.getOwnPropertyNames(p)) members.add(k);
  for (const k of Object.getOwnPropertyNames(window))
    if (!Object.getOwnPropertyDescriptor(window, k).configurable) members.add(k);
  const missing = [];
  for (const name of [...members].sort()) {
    if (listed.has(name) || !/^[A-Za-z_$][A-Za-z0-9_$]*$/.test(name)) continue;
    let f = null;
    try { declare('function ' + name + '() {}'); f = declare(name); } catch (e) {}
    const reachedEverywhere = typeof f === 'function' && places.every(place => {
      place.setAttribute('onclick', 'return ' + name + ';');
      let found;
      try { found = place.onclick(); } catch (e) {}
      place.removeAttribute('onclick');
      return found === f;
    });
    if (!reachedEverywhere) missing.push(name);
  }
  return missing.join(' ') || 'none';
})())JS");
  EXPECT_EQ(answer, "none");
}

}  // namespace
}  // namespace corvane::app::testing
