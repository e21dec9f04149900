// Start-up logic of the application shell that needs no window: the
// operating-system name and the layout adjustments it decides, the places of
// the property grid's editor controls, the HTML tag names of the hints and the
// (the examples and test folders and the file paths are in model/program_files.h).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "model/program_files.h"

namespace corvane::app {

// --- Operating-system name -------------------------------------------------

// The version as the system reports it. `platform_id` follows the Windows
// numbering (2 = NT family); kUnixPlatform marks a name read from uname.
struct OsVersion {
  int platform_id = 0;
  int major = 0;
  int minor = 0;
  Text uname_name;  // for kUnixPlatform: system name and release, GB2312
};
inline constexpr int kUnixPlatform = -1;

// The running system's version, from uname; nullopt when it cannot be read.
std::optional<OsVersion> query_os_version();

// Sets `name` from `version` and returns 1; returns 0 and leaves `name` as
// it was when there is no version. A Windows version the table does not name
// (5.x other than 5.1, 6.x other than 6.1 and 6.2) also leaves it as it was.
int get_os_version_name(Text& name, const std::optional<OsVersion>& version);
// The same for the running system.
int get_os_version_name(Text& name);

// --- Layout adjustments ----------------------------------------------------

struct LayoutAdjustments {
  int info_width_adjust = 0;
  int tab_width_adjust = 0;
  int info_height_adjust = 0;
  int start_page_top_adjust = 0;
  friend bool operator==(const LayoutAdjustments&, const LayoutAdjustments&) = default;
};

// The adjustments are 0, 9, 0, 8 when the name holds "Windows XP" (case-sensitive), else 11, 0, 10, 0.
LayoutAdjustments layout_adjustments_for(std::string_view os_version_name);

// --- Property grid editor controls -----------------------------------------

// The property grid's name column, as wide as the longest property name
// needs; the value column takes the rest, so that a colour text ("#ECE9D8")
// shows whole left of its colour picker.
inline constexpr int kPropertyNameColumnWidth = 84;

// Where one editor control of the property grid goes; width -1 = unchanged.
struct EditorPlace {
  std::string_view name;  // UTF-8 control name
  int left = 0;
  int width = -1;
};

// The right end of the grid's value cells, in the coordinates of the grid's
// page: the grid's left and frame, then the two columns (together its width
// less 4), cut where the cells' visible area ends (a vertical scroll bar
// takes the rest).
int property_value_cells_right(int grid_left, int grid_width, int visible_cells_width);

// The places for value cells that end at `cells_right`: the "添加" labels and
// the colour pickers at the cells' right end, so that a path or a colour
// text written in the cell stays readable left of them; the combo boxes
// cover the cells from their left edge to that end. Tops never change.
std::vector<EditorPlace> property_editor_places(int cells_right);

// --- Desktop opener that gave up --------------------------------------------

// The most lines of the opener's own words a report quotes.
inline constexpr int kQuotedShellLines = 8;

// The information pane's report of a desktop opener (`opener`, "xdg-open")
// that started on `target` and gave up: in Chinese what was tried and why
// it failed, read off the opener's exit code (-1: it did not end
// normally); `what` names the target ("文件夹", "网页" ..., GB2312). What the
// opener wrote (`said`, GB2312) follows under a line that marks it as the
// system's own words, each of its lines on a line of its own, at most
// kQuotedShellLines of them.
Text shell_failure_report(std::string_view opener, std::string_view what, std::string_view target, int exit_code,
                          std::string_view said);

// --- HTML tag names ----------------------------------------------------------

// The tag-name text: the ninety Chinese tag names, each followed by CR LF.
std::string_view html_tag_name_text();

}  // namespace corvane::app
