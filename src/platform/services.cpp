#include "platform/services.h"

#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCursor>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QTreeView>
#include <QUrl>

#include "common/files.h"
#include "platform/qt_text.h"

namespace corvane::platform {

namespace {
// What a window frame's title bar takes beside the title: the window icon
// and the three buttons, with their margins.
constexpr int kTitleBarFrameRoom = 140;

// Fills `menu` with `items`, sub-menus and all, noting the path of each
// action that can be chosen.
void fill_menu(QMenu& menu, const std::vector<MenuItem>& items, MenuChoice& path,
               std::vector<std::pair<QAction*, MenuChoice>>& paths) {
  for (size_t i = 0; i < items.size(); ++i) {
    const MenuItem& item = items[i];
    if (item.caption == "-") {
      menu.addSeparator();
      continue;
    }
    path.push_back(static_cast<int>(i));
    if (!item.items.empty()) {
      QMenu* sub = menu.addMenu(to_qstring(item.caption));
      sub->menuAction()->setEnabled(item.enabled);
      fill_menu(*sub, item.items, path, paths);
    } else {
      QAction* action = menu.addAction(to_qstring(item.caption));
      action->setEnabled(item.enabled);
      paths.emplace_back(action, path);
    }
    path.pop_back();
  }
}

// Shows the menu at the mouse until an item is chosen or it is dismissed.
std::optional<MenuChoice> show_popup_menu(const std::vector<MenuItem>& items) {
  QMenu menu;
  MenuChoice path;
  std::vector<std::pair<QAction*, MenuChoice>> paths;
  fill_menu(menu, items, path, paths);
  QAction* chosen = menu.exec(QCursor::pos());
  for (const auto& [action, choice] : paths)
    if (action == chosen) return choice;
  return std::nullopt;
}

}  // namespace

const MenuItem* chosen_menu_item(const std::vector<MenuItem>& items, const MenuChoice& choice) {
  const std::vector<MenuItem>* level = &items;
  const MenuItem* item = nullptr;
  for (int index : choice) {
    if (index < 0 || index >= static_cast<int>(level->size())) return nullptr;
    item = &(*level)[static_cast<size_t>(index)];
    if (!item->enabled) return nullptr;
    level = &item->items;
  }
  if (!item || item->caption == "-" || !item->items.empty()) return nullptr;
  return item;
}

const Text& message_box_title(const Text& title) {
  if (title.empty()) return GB("信息：");
  return title;
}

std::string Services::program_folder_native() {
  char buf[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  if (n <= 0) return {};
  std::string path(buf, static_cast<size_t>(n));
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

Text Services::program_folder() {
  auto t = transcode_bytes(program_folder_native(), "UTF-8", "GB2312");
  return t ? *t : Text();
}

const std::vector<std::string>& shell_program_candidates(const Text& target) {
  static const std::vector<std::string> calculators = {"gnome-calculator", "kcalc",     "galculator",
                                                       "qalculate-gtk",    "mate-calc", "xcalc"};
  static const std::vector<std::string> painters = {"kolourpaint", "pinta", "mtpaint", "drawing", "gimp"};
  static const std::vector<std::string> editors = {
      "gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "xed", "pluma", "leafpad", "featherpad"};
  static const std::vector<std::string> none;
  Text lower;
  for (char c : target) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (lower == "calc.exe" || lower == "calc") return calculators;
  if (lower == "mspaint.exe" || lower == "mspaint") return painters;
  if (lower == "notepad.exe" || lower == "notepad") return editors;
  return none;
}

// ---------------------------------------------------------------------------
// Real dialogs.

namespace {

QString qt_filter(const Text& filter) {
  // "description|*.a;*.b|description|*.c" as Qt's "description (*.a *.b);;...".
  const auto parts = split_at_delimiter(filter, "|");
  QStringList out;
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = to_qstring(parts[i + 1]);
    patterns.replace(';', ' ');
    out << to_qstring(parts[i]) + " (" + patterns + ")";
  }
  return out.join(";;");
}

QString start_path(const FileDialogRequest& request) {
  QString dir = to_qstring(request.folder);
  QString name = to_qstring(request.file_name);
  if (name.isEmpty()) return dir;
  if (dir.isEmpty() || QFileInfo(name).isAbsolute()) return name;
  return QDir(dir).filePath(name);
}

std::optional<Text> path_text(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  return try_from_qstring(path);
}

bool program_exists(const std::string& name) {
  return !QStandardPaths::findExecutable(QString::fromStdString(name)).isEmpty();
}

// Shows a message box over the active window until a button is chosen or it
// is closed.
Answer show_message_box(const Text& text, const Text& title, Buttons buttons, Icon icon) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(to_qstring(message_box_title(title)));
  box.setText(to_qstring(text));
  switch (icon) {
    case Icon::none: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::information: box.setIcon(QMessageBox::Information); break;
    case Icon::question: box.setIcon(QMessageBox::Question); break;
    case Icon::warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::error: box.setIcon(QMessageBox::Critical); break;
  }
  switch (buttons) {
    case Buttons::ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::yes_no: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::yes_no_cancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
    case Buttons::ok_cancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
  }
  // The interface is Chinese whatever translations Qt finds.
  static const struct {
    QMessageBox::StandardButton button;
    const char* text;
  } kButtonTexts[] = {
      {QMessageBox::Yes, "是"}, {QMessageBox::No, "否"}, {QMessageBox::Cancel, "取消"}, {QMessageBox::Ok, "确定"}};
  for (const auto& b : kButtonTexts)
    if (QAbstractButton* shown = box.button(b.button)) shown->setText(QString::fromUtf8(b.text));
  // A short message would make the box narrower than its title bar needs:
  // the window manager then cuts the title ("信…"). The box keeps room for
  // the whole title beside the frame's icon and buttons.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    QFont title_font = QApplication::font();
    title_font.setBold(true);
    const int title_width = QFontMetrics(title_font).horizontalAdvance(box.windowTitle());
    grid->addItem(new QSpacerItem(title_width + kTitleBarFrameRoom, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  const int r = box.exec();
  if (r == QMessageBox::Yes) return Answer::yes;
  if (r == QMessageBox::No) return Answer::no;
  if (r == QMessageBox::Ok) return Answer::ok;
  // Closing a Yes/No box without a choice counts as No.
  return buttons == Buttons::yes_no ? Answer::no : buttons == Buttons::ok ? Answer::ok : Answer::cancel;
}

}  // namespace

Answer QtServices::message_box(const Text& text, const Text& title, Buttons buttons, Icon icon) {
  return show_message_box(text, title, buttons, icon);
}

std::optional<Text> QtServices::input_box(const Text& prompt, const Text& title, const Text& initial) {
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(to_qstring(title));
  dialog.setLabelText(to_qstring(prompt));
  dialog.setTextValue(to_qstring(initial));
  dialog.setOkButtonText(QString::fromUtf8("确定"));
  dialog.setCancelButtonText(QString::fromUtf8("取消"));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QString s = dialog.textValue();
  if (auto t = try_from_qstring(s)) return t;
  message_box(GB("输入的文字含有无法保存的字符。"), Text(), Buttons::ok, Icon::warning);
  return std::nullopt;
}

namespace {

// The file dialog's size, type and date columns in Chinese. The toolkit
// writes them in the system's language ("Folder", "4.88 KiB", an English
// date), which no translation of its own texts reaches.
class ChineseFileColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || index.column() < 1 || index.column() > 3)
      return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const QFileInfo info = files->fileInfo(source);
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    switch (index.column()) {
      case 1:
        return info.isDir() ? QString() : chinese.formattedDataSize(info.size(), 1, QLocale::DataSizeTraditionalFormat);
      case 2:
        if (info.isDir()) return QString::fromUtf8("文件夹");
        return info.suffix().isEmpty() ? QString::fromUtf8("文件") : info.suffix() + QString::fromUtf8(" 文件");
      default: return chinese.toString(files->lastModified(source), QStringLiteral("yyyy/M/d H:mm"));
    }
  }
};

// The toolkit's dialog reads a typed name that holds '"' as a list of
// quoted names ("a" "b"), of which it would keep one: 'my "odd" name' would
// be saved as "odd", or "odd" looked for. A file dialog takes such a name
// as it was typed, in the folder shown: an open dialog tells when no file
// has that name, and a save dialog asks itself before it replaces a file of
// that name when the dialog is to ask.
class FileDialog : public QFileDialog {
 public:
  FileDialog(Services& services, const QString& title, const QString& path = {}, const QString& filter = {})
      : QFileDialog(QApplication::activeWindow(), title, path, filter), services_(services) {}

  // The path chosen at the last accept.
  QString chosen() const {
    if (!typed_path_.isEmpty()) return typed_path_;
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : files.constFirst();
  }

  void accept() override {
    typed_path_.clear();
    const auto* line = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (fileMode() == Directory || !line || !line->text().contains(u'"')) {
      QFileDialog::accept();
      return;
    }
    const QString path = directory().filePath(line->text());
    const QFileInfo file(path);
    if (file.isDir()) {  // a folder's name opens it, as the toolkit does
      setDirectory(path);
      return;
    }
    // A name GB2312 cannot hold is passed on, to be refused with the path.
    const std::optional<Text> name = try_from_qstring(file.fileName());
    if (name && fileMode() == ExistingFile && !file.exists()) {
      services_.message_box(GB("“") + *name + GB("”文件未找到。\r\n请检查文件名是否正确。"), GB("警告"), Buttons::ok,
                            Icon::warning);
      return;
    }
    if (name && acceptMode() == AcceptSave && !testOption(DontConfirmOverwrite) && file.exists() &&
        services_.message_box(GB("“") + *name + GB("”已经存在。\r\n要替换它吗？"), Text(), Buttons::yes_no,
                              Icon::warning) != Answer::yes)
      return;
    typed_path_ = path;
    QDialog::accept();
  }

  // The toolkit enables its accept button by its own reading of the typed
  // name, as a list of names when it holds '"' (an open dialog's button
  // stays off while "odd" is no file): such a name turns the button back
  // on, to be judged as typed when pressed. For a dialog of files, its mode
  // set.
  void keep_button_for_quoted_names() {
    auto* line = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* box = findChild<QDialogButtonBox*>();
    QPushButton* button =
        box ? box->button(acceptMode() == AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open) : nullptr;
    if (!line || !button) return;
    // After the toolkit's own handler of the change, connected before.
    connect(line, &QLineEdit::textChanged, button, [button](const QString& text) {
      if (text.contains(u'"')) button->setEnabled(true);
    });
  }

 private:
  Services& services_;
  QString typed_path_;
};

// Runs the dialog; the chosen path, nullopt when cancelled. The toolkit's
// own dialog (not a desktop's) shows its files in Chinese, each column as
// wide as what it shows. A path the program cannot keep (a character
// outside GB2312) is refused with a message that says why, and the dialog
// shows again where it was, for another choice or a cancel.
std::optional<Text> run_file_dialog(FileDialog& dialog, Services& services) {
  if (dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    dialog.setProxyModel(new ChineseFileColumns(&dialog));
    if (auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
      for (int column : {1, 2, 3}) tree->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  while (dialog.exec() == QDialog::Accepted) {
    const QString chosen = dialog.chosen();
    if (chosen.isEmpty()) break;
    if (std::optional<Text> path = path_text(chosen)) return path;
    const QByteArray native = chosen.toUtf8();
    services.message_box(
        unusable_path_message(std::string_view(native.constData(), static_cast<size_t>(native.size()))), GB("警告"),
        Buttons::ok, Icon::warning);
  }
  return std::nullopt;
}

std::optional<Text> run_file_dialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode,
                                    Services& services) {
  FileDialog dialog(services, to_qstring(request.title), start_path(request), qt_filter(request.filter));
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.asks_before_replacing);
  dialog.keep_button_for_quoted_names();
  return run_file_dialog(dialog, services);
}

}  // namespace

std::optional<Text> QtServices::open_file_dialog(const FileDialogRequest& request) {
  return run_file_dialog(request, QFileDialog::AcceptOpen, *this);
}

std::optional<Text> QtServices::save_file_dialog(const FileDialogRequest& request) {
  return run_file_dialog(request, QFileDialog::AcceptSave, *this);
}

Text QtServices::folder_dialog(const Text& title) {
  FileDialog dialog(*this, to_qstring(title));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  const std::optional<Text> folder = run_file_dialog(dialog, *this);
  return folder ? *folder : Text();
}

std::optional<int> QtServices::choose_colour(int initial) {
  const QColor c = QColorDialog::getColor(QColor(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF),
                                          QApplication::activeWindow());
  if (!c.isValid()) return std::nullopt;
  return c.red() + c.green() * 256 + c.blue() * 65536;
}

std::optional<MenuChoice> QtServices::popup_menu(const std::vector<MenuItem>& items) { return show_popup_menu(items); }

bool QtServices::shell_open(const Text& target) {
  for (const std::string& program : shell_program_candidates(target)) {
    if (program_exists(program)) return QProcess::startDetached(QString::fromStdString(program), {});
  }
  if (!shell_program_candidates(target).empty()) return false;
  const QString opener = QString::fromUtf8(kShellOpener.data(), static_cast<int>(kShellOpener.size()));
  if (!program_exists(opener.toStdString())) return false;
  // The opener hands the target to the desktop's program and ends; when it
  // ends in failure, its own words say why nothing opened. Its output is
  // read, never left to fill a pipe.
  auto* process = new QProcess(QCoreApplication::instance());
  process->setProcessChannelMode(QProcess::MergedChannels);
  QObject::connect(process, &QProcess::finished, process,
                   [this, alive = std::weak_ptr<int>(alive_), process, target](int code, QProcess::ExitStatus status) {
                     if (alive.expired()) return;
                     const QString said = QString::fromLocal8Bit(process->readAll()).trimmed();
                     process->deleteLater();
                     if ((status == QProcess::NormalExit && code == 0) || !on_shell_failure) return;
                     on_shell_failure({target, status == QProcess::NormalExit ? code : -1, from_qstring(said)});
                   });
  process->start(opener, {to_qstring(target)});
  if (!process->waitForStarted(2000)) {
    process->deleteLater();
    return false;
  }
  return true;
}

void QtServices::beep() { QApplication::beep(); }

ScreenPoint QtServices::screen_size() {
  const QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return {};
  return {s->geometry().width(), s->geometry().height()};
}

ScreenArea QtServices::available_area() {
  const QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return {};
  const QRect a = s->availableGeometry();
  return {a.x(), a.y(), a.width(), a.height()};
}

namespace {

// The mouse events being handled, and where the latest of them put the
// pointer.
int mouse_events_handled = 0;
ScreenPoint pointer_at_event;

ScreenPoint pointer_position() {
  if (mouse_events_handled > 0) return pointer_at_event;
  const QPoint p = QCursor::pos();
  return {p.x(), p.y()};
}

}  // namespace

MouseEventScope::MouseEventScope(ScreenPoint at) {
  ++mouse_events_handled;
  pointer_at_event = at;
}

// The outer event keeps the place of an inner one: the pointer is there now.
MouseEventScope::~MouseEventScope() { --mouse_events_handled; }

ScreenPoint QtServices::mouse_position() { return pointer_position(); }

int QtServices::screen_pixel(int x, int y) {
  QScreen* s = QGuiApplication::screenAt(QPoint(x, y));
  if (!s) s = QGuiApplication::primaryScreen();
  if (!s) return 0;
  const QImage img = s->grabWindow(0, x - s->geometry().x(), y - s->geometry().y(), 1, 1).toImage();
  if (img.isNull()) return 0;
  const QColor c = img.pixelColor(0, 0);
  return c.red() + c.green() * 256 + c.blue() * 65536;
}

bool QtServices::can_read_screen() {
  // Under Wayland the compositor keeps the screen to itself; through
  // XWayland a grab shows only black.
  if (QGuiApplication::platformName().startsWith("wayland")) return false;
  const QByteArray session = qgetenv("XDG_SESSION_TYPE");
  return session != "wayland" && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

std::optional<Text> QtServices::clipboard_text() { return try_from_qstring(QGuiApplication::clipboard()->text()); }

void QtServices::set_clipboard_text(const Text& text) { QGuiApplication::clipboard()->setText(to_qstring(text)); }

void Services::pump_paint_events() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void QtServices::pump_events() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// ---------------------------------------------------------------------------
// Scripted answers.

void ScriptedServices::record(Request r) {
  requests_.push_back(r);
  if (on_request) on_request(requests_.back());
}

std::vector<ScriptedServices::Request> ScriptedServices::requests_of(RequestKind k) const {
  std::vector<Request> out;
  for (const auto& r : requests_)
    if (r.kind == k) out.push_back(r);
  return out;
}

Answer ScriptedServices::message_box(const Text& text, const Text& title, Buttons buttons, Icon icon) {
  Request r{RequestKind::message_box, text, message_box_title(title), buttons, icon, {}, {}};
  record(r);
  if (real_message_boxes_) return show_message_box(text, title, buttons, icon);
  if (!messages_.empty()) {
    const Answer a = messages_.front();
    messages_.pop_front();
    return a;
  }
  switch (buttons) {
    case Buttons::ok: return Answer::ok;
    case Buttons::yes_no: return Answer::no;
    case Buttons::yes_no_cancel:
    case Buttons::ok_cancel: return Answer::cancel;
  }
  return Answer::cancel;
}

std::optional<Text> ScriptedServices::input_box(const Text& prompt, const Text& title, const Text& initial) {
  Request r{RequestKind::input_box, prompt, title, Buttons::ok, Icon::none, {initial}, {}};
  record(r);
  if (inputs_.empty()) return std::nullopt;
  auto a = inputs_.front();
  inputs_.pop_front();
  return a;
}

std::optional<Text> ScriptedServices::open_file_dialog(const FileDialogRequest& request) {
  record({RequestKind::open_file, request.title, {}, Buttons::ok, Icon::none, {}, request});
  if (files_.empty()) return std::nullopt;
  auto a = files_.front();
  files_.pop_front();
  return a;
}

std::optional<Text> ScriptedServices::save_file_dialog(const FileDialogRequest& request) {
  record({RequestKind::save_file, request.title, {}, Buttons::ok, Icon::none, {}, request});
  if (files_.empty()) return std::nullopt;
  auto a = files_.front();
  files_.pop_front();
  return a;
}

Text ScriptedServices::folder_dialog(const Text& title) {
  record({RequestKind::folder, title, {}, Buttons::ok, Icon::none, {}, {}});
  if (folders_.empty()) return {};
  Text a = folders_.front();
  folders_.pop_front();
  return a;
}

std::optional<int> ScriptedServices::choose_colour(int initial) {
  record({RequestKind::colour, std::to_string(initial), {}, Buttons::ok, Icon::none, {}, {}});
  if (colours_.empty()) return std::nullopt;
  auto a = colours_.front();
  colours_.pop_front();
  return a;
}

std::optional<MenuChoice> ScriptedServices::popup_menu(const std::vector<MenuItem>& items) {
  Request r{RequestKind::popup_menu, {}, {}, Buttons::ok, Icon::none, {}, {}, items};
  for (const MenuItem& item : items) r.items.push_back(item.caption);
  record(r);
  if (real_popups_) return show_popup_menu(items);
  if (popups_.empty()) return std::nullopt;
  auto a = popups_.front();
  popups_.pop_front();
  if (a && !chosen_menu_item(items, *a)) return std::nullopt;
  return a;
}

bool ScriptedServices::shell_open(const Text& target) {
  record({RequestKind::shell_open, target, {}, Buttons::ok, Icon::none, {}, {}});
  if (shell_ok_ && shell_gives_up_ && on_shell_failure) on_shell_failure({target, shell_exit_code_, *shell_gives_up_});
  return shell_ok_;
}

void ScriptedServices::beep() { record({RequestKind::beep, {}, {}, Buttons::ok, Icon::none, {}, {}}); }

ScreenPoint ScriptedServices::mouse_position() { return real_mouse_ ? pointer_position() : mouse_; }

void ScriptedServices::pump_events() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace corvane::platform
