/*
 * Describes windows to screen readers through Qt's accessibility interfaces, including content
 * that is painted and has no widget of its own. InstallAccessibleAreas registers a factory that
 * wraps dialog and client widgets in a PaintedWindow; its children are the real widgets first,
 * then one AreaElement for each area the window reports. An element keeps only its place in that
 * list and fetches the area again for each answer. NameControls and SpeakRows work apart from
 * this, on real controls: they set accessible names and the spoken text of list rows.
 */
#include "platform/qt/accessibility.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QWindow>
#include <memory>

#include "platform/accessibility.h"
#include "platform/qt/conversions.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/frame_widget.h"

namespace platform::qt {
namespace {

using resources::Control;

// --- painted parts ---------------------------------------------------------------------

// One painted part of a window, by its place in the window's list; it asks
// the window afresh for what it shows, so it never tells of an old painting.
class AreaElement final : public QAccessibleInterface {
  public:
    AreaElement(QWidget* surface, Window& window, int index)
        : surface_(surface), window_(window), index_(index) {}

    // An element turns invalid when the window reports fewer areas than its index needs, and valid
    // again when the list grows back.
    bool isValid() const override { return Area().has_value(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return surface_ ? surface_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return surface_ ? QAccessible::queryAccessibleInterface(surface_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return {};
        const std::optional<AccessibleArea> area = Area();
        return area ? FromUtf8(area->name) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        const std::optional<AccessibleArea> area = Area();
        if (!area || !surface_) return {};
        const Rect& r = area->rect;
        // Areas are in the widget's coordinates, Qt wants screen coordinates. With the widget at
        // (100, 50), an area from (10, 20) to (60, 40) gives a rectangle at (110, 70), 50 wide and
        // 20 high.
        return {surface_->mapToGlobal(QPoint(r.left, r.top)), QSize(r.Width(), r.Height())};
    }
    QAccessible::Role role() const override {
        const std::optional<AccessibleArea> area = Area();
        return area && area->picture ? QAccessible::Graphic : QAccessible::StaticText;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        if (!surface_ || !surface_->isVisible()) s.invisible = true;
        return s;
    }

    int Index() const { return index_; }

  private:
    std::optional<AccessibleArea> Area() const {
        // The QPointer becomes null when the widget is destroyed, and it is tested before window_
        // is touched, since a plain reference cannot tell whether its window still exists.
        if (!surface_) return std::nullopt;
        std::vector<AccessibleArea> areas = window_.AccessibleAreas();
        if (index_ >= static_cast<int>(areas.size())) return std::nullopt;
        return std::move(areas[static_cast<std::size_t>(index_)]);
    }

    QPointer<QWidget> surface_;
    Window& window_;
    int index_;
};

// A window of ours: its widgets as Qt tells of them, then its painted parts.
class PaintedWindow final : public QAccessibleWidget {
  public:
    PaintedWindow(QWidget* surface, Window& window, QAccessible::Role role)
        : QAccessibleWidget(surface, role), window_(window) {}
    ~PaintedWindow() override {
        // Registering handed the elements to Qt's cache, which deletes them here by id; deleting
        // the pointers in elements_ as well would free them twice.
        for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override {
        // The count comes from the window's current list, not from elements_, which holds only
        // places asked for so far and does not shrink with the list.
        return QAccessibleWidget::childCount() + static_cast<int>(window_.AccessibleAreas().size());
    }
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        // With three widgets and two areas, indexes 0 to 2 are widgets, 3 and 4 are areas 0 and 1,
        // and 5 gives null.
        if (index < widgets) return QAccessibleWidget::child(index);
        const int area = index - widgets;
        if (area >= static_cast<int>(window_.AccessibleAreas().size())) return nullptr;
        return Element(area);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // The reverse of child(): the base class does not know the area elements, so they are
        // looked up by pointer first. Area 1 behind three widgets gives 4.
        for (std::size_t i = 0; i < elements_.size(); ++i) {
            if (elements_[i] == child) {
                return QAccessibleWidget::childCount() + static_cast<int>(i);
            }
        }
        return QAccessibleWidget::indexOfChild(child);
    }
    // The controls lie over the painting: they come first.
    QAccessibleInterface* childAt(int x, int y) const override {
        if (QAccessibleInterface* control = QAccessibleWidget::childAt(x, y)) return control;
        const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
        const std::vector<AccessibleArea> areas = window_.AccessibleAreas();
        for (std::size_t i = 0; i < areas.size(); ++i) {
            const Rect& r = areas[i].rect;
            // Right and bottom are exclusive, so areas that touch do not share a point. Where
            // areas overlap, the first in the list wins.
            if (p.x() >= r.left && p.x() < r.right && p.y() >= r.top && p.y() < r.bottom) {
                return Element(static_cast<int>(i));
            }
        }
        return nullptr;
    }

  private:
    // Made once per place and kept in Qt's cache until the window goes.
    AreaElement* Element(int index) const {
        // All places up to the index are filled, so that elements_[i] always stands for area i:
        // asking for 2 first makes 0, 1 and 2. Later calls return the same pointers, which
        // indexOfChild relies on.
        while (static_cast<int>(elements_.size()) <= index) {
            auto* element = new AreaElement(widget(), window_, static_cast<int>(elements_.size()));
            ids_.push_back(QAccessible::registerAccessibleInterface(element));
            elements_.push_back(element);
        }
        return elements_[static_cast<std::size_t>(index)];
    }

    Window& window_;
    mutable std::vector<AreaElement*> elements_;
    mutable std::vector<QAccessible::Id> ids_;
};

// The type of the object decides, not the class name. Null leaves any other object to Qt's
// remaining factories.
QAccessibleInterface* OurWindows(const QString& className, QObject* object) {
    (void)className;
    if (auto* dialog = dynamic_cast<DialogWidget*>(object)) {
        return new PaintedWindow(dialog, dialog->Owner(), QAccessible::Dialog);
    }
    if (auto* client = dynamic_cast<ClientWidget*>(object)) {
        return new PaintedWindow(client, client->Owner(), QAccessible::Client);
    }
    return nullptr;
}

}  // namespace

// --- names ------------------------------------------------------------------------------

void NameControls(const std::vector<ControlEntry>& controls) {
    std::vector<NamedControl> facts;
    facts.reserve(controls.size());
    // AccessibleName gets the whole list and a position in it, so the facts of all controls must
    // be gathered first, in the same order as the controls.
    for (const ControlEntry& c : controls) facts.push_back({c.kind, c.style, c.text});
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlEntry& c = controls[i];
        switch (c.kind) {
            case Control::Edit:
            case Control::ListBox:
            case Control::ComboBox:
            case Control::ScrollBar: {
                const QString name = FromUtf8(AccessibleName(facts, i));
                c.widget->setAccessibleName(name);
                // A control may contain an inner edit field or list, which gets the same name as
                // the outer widget.
                if (c.edit != nullptr) c.edit->setAccessibleName(name);
                if (c.list != nullptr) c.list->setAccessibleName(name);
                break;
            }
            default:
                break;
        }
    }
}

// Works through the model's signals, so only rows inserted or changed after this call get a spoken
// text; call it before the list is filled. The connections end with the list, which is their
// context object.
void SpeakRows(QListWidget* list) {
    auto speak = [list](int first, int last) {
        for (int i = first; i <= last; ++i) {
            QListWidgetItem* item = list->item(i);
            if (item == nullptr) continue;
            item->setData(Qt::AccessibleTextRole,
                          FromUtf8(SpokenRow(item->text().toUtf8().toStdString())));
        }
    };
    QAbstractItemModel* model = list->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, list,
                     [speak](const QModelIndex&, int first, int last) { speak(first, last); });
    QObject::connect(model, &QAbstractItemModel::dataChanged, list,
                     [speak](const QModelIndex& topLeft, const QModelIndex& bottomRight,
                             const QList<int>& roles) {
                         // speak() itself changes the row's data and so raises dataChanged again,
                         // but with the accessible text role only; this test stops the loop. An
                         // empty role list means that anything may have changed.
                         if (roles.isEmpty() || roles.contains(Qt::DisplayRole)) {
                             speak(topLeft.row(), bottomRight.row());
                         }
                     });
}

void InstallAccessibleAreas() {
    // The static is initialised once, so further calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&OurWindows);
        return true;
    }();
    (void)installed;
}

}  // namespace platform::qt
