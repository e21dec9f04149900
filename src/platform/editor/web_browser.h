// The web browser control: a web engine view that shows local page files.
//
// The program's pages are GB2312 files that declare no character set, so the
// engine reads pages without one as GBK.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/text.h"

class QWidget;

namespace corvane::platform {

class WebBrowser {
 public:
  explicit WebBrowser(QWidget* parent = nullptr);
  ~WebBrowser();
  WebBrowser(const WebBrowser&) = delete;
  WebBrowser& operator=(const WebBrowser&) = delete;

  // The Qt widget; nullptr once a parent has destroyed it. The web view in
  // it, and with it the web engine, is made when the first address is set.
  QWidget* widget() const;
  // Whether the web view has been made.
  bool started_engine() const;

  // Navigates to the file at `gb_path` (a GB2312 path), loading it anew even
  // when the address is unchanged. False, and nothing happens, when the path
  // is empty or does not convert. Never waits for the engine: while a load is
  // under way the address waits for its end, and a later one replaces it, so
  // that quick changes load the newest page once and never an older page
  // after a newer one.
  bool set_address(std::string_view gb_path);
  // The address last set, "" before the first.
  Text address() const;

  // Lets events run until the page set last has finished loading or
  // `timeout_ms` passed; true when it loaded successfully.
  bool wait_until_loaded(int timeout_ms = 10000);
  // How many loads set_address has started so far.
  int loads_started() const;

  // Waits for the page, runs `script` (UTF-8) in it and waits for its value:
  // a string as UTF-8, a number or truth value as text, an object or array
  // as JSON, "" for null or undefined. nullopt when the page did not load or
  // the script gave no answer in time.
  std::optional<std::string> run_script_sync(std::string_view script, int timeout_ms = 10000);

 private:
  std::unique_ptr<class WebBrowserState> state_;
};

}  // namespace corvane::platform
