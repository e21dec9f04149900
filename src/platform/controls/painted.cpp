/*
 * One widget class paints labels, pictures, panels, splitter bars, hyperlinks and colour pickers,
 * choosing by its role what to draw and how to treat the mouse. The controls create it in build,
 * keep captions, pictures and borders in its public fields, and ask for a repaint after changing
 * one. Mouse input goes back through the on_click and on_split callbacks, which find their control
 * again through an event handle. Rubber bands are drawn on top of the rest, and a list shared by
 * the widgets records which of them show one.
 */
#include "platform/controls/painted.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <vector>
#include <qdrawutil.h>

#include "platform/picture.h"
#include "platform/services.h"

namespace corvane::platform {

PaintedWidget::PaintedWidget(Role role, QWidget* parent) : QWidget(parent), role_(role) {
  if (role == Role::hyperlink || role == Role::colour_picker) setCursor(Qt::PointingHandCursor);
}

// Later steps cover earlier ones: background, picture, caption, border, then the rubber band. A
// colour picker returns early, so it shows no picture, border style or band.
void PaintedWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  if (role_ == Role::colour_picker) {
    // A raised button showing its colour, with its caption in black or
    // white, whichever stands out on that colour: recognisably something
    // to press.
    p.fillRect(r, palette().button());
    const QColor c = colour_of(swatch);
    p.fillRect(r.adjusted(4, 4, -4, -4), c);
    qDrawShadePanel(&p, r, palette(), false, 2);
    if (!caption.isEmpty()) {
      // qGray weighs the channels into 0 to 255: pure red gives 87 and gets white text, yellow
      // gives 215 and gets black.
      p.setPen(qGray(c.rgb()) < 128 ? Qt::white : Qt::black);
      p.drawText(r.adjusted(5, 4, -5, -4), Qt::AlignCenter | Qt::TextWordWrap, caption);
    }
    return;
  }
  // A drawing panel is opaque: whatever lies behind it (design components
  // behind the start page) stays hidden.
  if (role_ == Role::panel) p.fillRect(r, palette().window());
  // A stretched picture fills the widget whatever its proportions; otherwise it is drawn at its
  // own size from the top left corner and cut off at the edges.
  if (!picture.isNull() && stretched) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(r, picture);
  } else if (!picture.isNull()) {
    p.drawImage(0, 0, picture);
  }
  if (!caption.isEmpty()) {
    p.setPen(palette().color(QPalette::WindowText));
    QFont f = font();
    if (role_ == Role::hyperlink) {
      f.setUnderline(true);
      p.setPen(palette().color(QPalette::Link));
    }
    p.setFont(f);
    p.drawText(r.adjusted(1, 1, -1, -1), (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop | Qt::TextWordWrap,
               caption);
  }
  switch (border) {
    case 1: qDrawShadePanel(&p, r, palette(), true, 2); break;
    case 2: qDrawShadePanel(&p, r, palette(), false, 2); break;
    case 3: qDrawShadePanel(&p, r, palette(), true, 1); break;
    case 4: qDrawWinPanel(&p, r, palette(), true); break;
    case 5:
      p.setPen(Qt::black);
      // drawRect with a thin pen reaches one pixel past the rectangle at the right and bottom, so
      // it is shrunk by one to keep those edges inside the widget.
      p.drawRect(r.adjusted(0, 0, -1, -1));
      break;
    default: break;
  }
  if (focus_rect_) {
    QPen pen(Qt::black);
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(*focus_rect_);
  }
}

void PaintedWidget::mousePressEvent(QMouseEvent* e) {
  e->accept();
  if (role_ == Role::splitter && e->button() == Qt::LeftButton) {
    dragging_ = true;
    // The grabbed point is kept in the bar's own coordinates, so the bar does not jump to the
    // pointer when the drag starts.
    grab_ = e->position().toPoint();
  }
}

void PaintedWidget::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  if (!dragging_) return;
  // Taking off the grabbed point gives the bar's new corner: held 3 pixels in with the pointer at
  // 203 in the parent, it goes to 200. A bar taller than wide moves only across, any other only up
  // and down.
  const QPoint to = mapToParent(e->position().toPoint()) - grab_;
  if (height() > width()) move(to.x(), y());
  else move(x(), to.y());
}

void PaintedWidget::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  if (role_ == Role::splitter && dragging_) {
    dragging_ = false;
    if (on_split) on_split(height() > width() ? x() : y());
    return;
  }
  // A click counts when the left button comes up inside the widget, so dragging off before letting
  // go cancels it.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && on_click) on_click();
}

namespace {

// The widgets that show a rubber band: a redraw forgets the bands inside the
// widget it draws without looking at each of its (perhaps thousands of)
// children.
std::vector<QPointer<PaintedWidget>>& widgets_with_bands() {
  static std::vector<QPointer<PaintedWidget>> widgets;
  return widgets;
}

// What a band at `rect` covers: its outline, one pixel to spare each side.
QRegion band_outline(const QRect& rect) {
  // For a band from 10 to 20 across, drawRect paints columns 10 and 21; this region takes in 9 to
  // 11 and 19 to 22. A band too small to have an inside is covered whole.
  QRegion outline(rect.adjusted(-1, -1, 2, 2));
  const QRect inside = rect.adjusted(2, 2, -2, -2);
  if (inside.isValid()) outline -= QRegion(inside);
  return outline;
}

}  // namespace

// Repaints only the outlines of the old and the new band, so moving a band over a large picture
// leaves its inside alone. Removing a band where there is none paints nothing.
void PaintedWidget::set_focus_rect(std::optional<QRect> rect) {
  QRegion changed;
  if (focus_rect_) changed += band_outline(*focus_rect_);
  if (rect) changed += band_outline(*rect);
  focus_rect_ = rect;
  auto& banded = widgets_with_bands();
  // Taking this widget out before adding it again keeps it in the list at most once, and entries
  // of destroyed widgets go at the same time.
  std::erase_if(banded, [this](const QPointer<PaintedWidget>& w) { return !w || w == this; });
  if (focus_rect_) banded.emplace_back(this);
  if (!changed.isEmpty()) repaint(changed);
}

void clear_focus_rects(QWidget* root) {
  // The loop runs over a copy because set_focus_rect changes the list itself. The root must not be
  // null; its own band is cleared too.
  for (const QPointer<PaintedWidget>& w : std::vector<QPointer<PaintedWidget>>(widgets_with_bands())) {
    if (w && (w == root || root->isAncestorOf(w))) w->set_focus_rect(std::nullopt);
  }
}

// --- labels, picture boxes, drawing panels, splitter bars ---------------------

PaintedWidget* PaintedControl::make(const BuildContext& ctx, PaintedWidget::Role role) {
  auto* p = new PaintedWidget(role, ctx.parent);
  // Without a definition the widget keeps its default border and alignment.
  if (ctx.def) {
    p->border = ctx.def->border;
    p->centred = ctx.def->centred;
  }
  set_widget(p);
  return p;
}

void PaintedControl::build(const BuildContext& ctx) {
  switch (kind) {
    case ControlKind::label: make(ctx, PaintedWidget::Role::label)->caption = ctx.caption(); break;
    // A picture box built without a definition stretches its picture; one with a definition shows
    // it at its own size.
    case ControlKind::picture_box: make(ctx, PaintedWidget::Role::picture)->stretched = !ctx.def; break;
    case ControlKind::splitter: {
      PaintedWidget* p = make(ctx, PaintedWidget::Role::splitter);
      p->setCursor(Qt::SplitHCursor);
      // The position is the bar's x when it is taller than wide, otherwise its y, and is sent
      // once, when the drag ends.
      p->on_split = [ev = events()](int pos) { ev.raise_index(EventKind::splitter_dragged, pos); };
      break;
    }
    default: make(ctx, PaintedWidget::Role::panel); break;
  }
}

int PaintedControl::get_int(Prop p) const {
  if (p == Prop::border_style) return painted()->border;
  return Control::get_int(p);
}

void PaintedControl::set_int(Prop p, int v) {
  if (p != Prop::border_style) return Control::set_int(p, v);
  painted()->border = v;
  painted()->update();
}

void PaintedControl::apply_colours() {
  if (painted()->role() != PaintedWidget::Role::panel || back < 0) return Control::apply_colours();
  // Child widgets inherit a parent's palette in Qt, so the application's own brushes are put back
  // for fields and buttons; otherwise the panel's colours could spread to those placed on it.
  set_palette_colours(painted(), back, fore, [](QPalette& pal) {
    const QPalette application = QApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      for (QPalette::ColorRole role : {QPalette::Base, QPalette::AlternateBase, QPalette::Button})
        pal.setBrush(group, role, application.brush(group, role));
  });
}

std::optional<Text> PaintedControl::caption(bool strict) const { return text_out(painted()->caption, strict); }

bool PaintedControl::set_caption(const Text&, const QString& q) {
  painted()->caption = q;
  painted()->update();
  return true;
}

void PaintedControl::copy_own(const Control& tmpl) {
  const PaintedWidget* src = static_cast<const PaintedControl&>(tmpl).painted();
  PaintedWidget* dst = painted();
  dst->caption = src->caption;
  // QImage shares its pixels until one side changes them, so this copies no image data.
  dst->picture = src->picture;
  dst->border = src->border;
  dst->centred = src->centred;
  dst->swatch = src->swatch;
}

// --- hyperlinks ----------------------------------------------------------------

void HyperlinkControl::build(const BuildContext& ctx) {
  PaintedWidget* p = make(ctx, PaintedWidget::Role::hyperlink);
  p->caption = ctx.caption();
  p->on_click = [ev = events()] {
    if (!ev.control()) return;
    ev.raise(EventKind::clicked);
    // The link is passed by reference and looked up again after the event was raised, so a control
    // that is gone by then opens nothing.
    ev.host->forms().open_hyperlink(ev.ref);
  };
}

std::optional<Text> HyperlinkControl::text(Prop p, bool strict) const {
  if (p == Prop::address) return address_;
  return PaintedControl::text(p, strict);
}

bool HyperlinkControl::set_text(Prop p, const Text& bytes, const QString& q) {
  if (p != Prop::address) return PaintedControl::set_text(p, bytes, q);
  // The address is kept as the bytes given, while a caption is kept as a QString and converted
  // when read.
  address_ = bytes;
  return true;
}

void HyperlinkControl::copy_own(const Control& tmpl) {
  PaintedControl::copy_own(tmpl);
  address_ = static_cast<const HyperlinkControl&>(tmpl).address_;
}

bool Forms::open_hyperlink(ComponentRef r) {
  const auto* link = control_as<HyperlinkControl>(r);
  if (!link || link->address().empty()) return false;
  return services_.shell_open(link->address());
}

// --- colour pickers --------------------------------------------------------------

void ColourPickerControl::build(const BuildContext& ctx) {
  PaintedWidget* p = make(ctx, PaintedWidget::Role::colour_picker);
  p->caption = ctx.caption();
  p->on_click = [ev = events()] {
    auto* picker = static_cast<ColourPickerControl*>(ev.control());
    if (!picker) return;
    const auto chosen = ev.host->forms().services().choose_colour(picker->colour_);
    // The control may go away while the colour is being chosen, so the pointer is fetched again
    // before it is used. No choice leaves the colour as it was and raises no event.
    picker = static_cast<ColourPickerControl*>(ev.control());
    if (!chosen || !picker) return;
    picker->colour_ = *chosen;
    picker->apply_colours();
    ev.raise_index(EventKind::colour_chosen, *chosen);
  };
}

int ColourPickerControl::get_int(Prop p) const {
  if (p == Prop::colour) return colour_;
  return PaintedControl::get_int(p);
}

// A colour set here repaints the picker but raises no colour_chosen event; that comes only from a
// choice made by clicking.
void ColourPickerControl::set_int(Prop p, int v) {
  if (p != Prop::colour) return PaintedControl::set_int(p, v);
  colour_ = v;
  apply_colours();
}

void ColourPickerControl::apply_colours() {
  // The widget paints from its swatch, so each change of colour_ has to pass through here to be
  // seen.
  painted()->swatch = colour_;
  painted()->update();
  PaintedControl::apply_colours();
}

void ColourPickerControl::copy_own(const Control& tmpl) {
  PaintedControl::copy_own(tmpl);
  // The base copy has already taken the source's swatch; copying colour_ as well keeps the value
  // read back equal to the colour shown.
  colour_ = static_cast<const ColourPickerControl&>(tmpl).colour_;
}

// --- pictures and rubber bands -------------------------------------------------

bool Forms::set_picture(ComponentRef r, std::string_view bytes) {
  auto* c = control_as<PaintedControl>(r);
  if (!c) return false;
  PaintedWidget* p = c->painted();
  if (bytes.empty()) {
    p->picture = QImage();
    p->update();
    return true;
  }
  QImage img = decode_picture(bytes);
  if (img.isNull()) return false;
  p->picture = img;
  p->update();
  return true;
}

bool Forms::has_picture(ComponentRef r) const {
  const auto* c = control_as<PaintedControl>(r);
  return c && !c->painted()->picture.isNull();
}

void Forms::draw_focus_rect(ComponentRef r, int x1, int y1, int x2, int y2) {
  auto* c = control_as<PaintedControl>(r);
  if (!c) return;
  // The corners may come in either order and both belong to the band: (30, 40) and (10, 20) give a
  // rectangle at (10, 20), 21 pixels wide and high.
  c->painted()->set_focus_rect(
      QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))));
}

void Forms::erase_focus_rect(ComponentRef r) {
  if (auto* c = control_as<PaintedControl>(r)) c->painted()->set_focus_rect(std::nullopt);
}

}  // namespace corvane::platform
