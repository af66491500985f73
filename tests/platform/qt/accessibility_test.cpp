// What Qt hands a screen reader of our dialogs: the controls' names by their
// labels, rows without tabs, the painted parts as elements. The focus reports
// are seen on the AT-SPI bus (tests/shell/qt/accessible_tree.py).

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>

#include "resources/dialog_registry.h"
#include "test_support.h"

namespace platform::qt::testing {
namespace {

using resources::Control;
using resources::ControlTemplate;
using resources::DialogTemplate;
namespace st = resources::style;

constexpr int kTeam = 401;
constexpr int kMatches = 402;
constexpr int kLogo = 403;
constexpr int kGoalsLabel = 404;
constexpr int kGoals = 405;

// The order of the entries matters: a field without text of its own takes its name from the label
// before it. The list box follows the team edit with no Static between them, so both answer to
// "&Mannschaft:". The goals label has an id of its own, unlike the first label's -1, because a
// test changes its text by that id.
constexpr ControlTemplate kControls[] = {
    {Control::Static, -1, "&Mannschaft:", 4, 4, 50, 8},
    {Control::Edit, kTeam, "", 4, 14, 60, 12, st::kTabStop},
    {Control::ListBox, kMatches, "", 70, 4, 100, 40, st::kUseTabStops | st::kTabStop},
    {Control::CheckBox, kLogo, "Mit &Logo", 4, 50, 60, 10, st::kTabStop},
    {Control::Static, kGoalsLabel, "Tore", 4, 64, 30, 8},
    {Control::Edit, kGoals, "", 40, 62, 30, 12, st::kTabStop},
    {Control::PushButton, 2, "&Schließen", 130, 80, 44, 14, st::kTabStop},
};
constexpr DialogTemplate kDialog{"TEST_ACCESSIBLE", "Zum Hören", 0,        0, 180, 100,
                                 "System",          10,          kControls};
// Registered while the program's globals are initialised, so the tests can ask for
// "TEST_ACCESSIBLE" by name.
const resources::Registration registerDialog(kDialog);

// A dialog that paints two things a screen reader is told of.
class PaintingDialog final : public ScriptedDialog {
  public:
    using ScriptedDialog::ScriptedDialog;
    // Returns a copy of the list as it is at the moment of the call, so a test that edits the
    // public vector changes what the next query reports.
    std::vector<AccessibleArea> AccessibleAreas() const override { return areas; }
    // The numbers are left, top, right, bottom in window coordinates: 200 to 260 and 150 to 170
    // make an element 60 wide and 20 high. The flag makes the part a picture (true) or a text
    // (false).
    std::vector<AccessibleArea> areas = {{{200, 150, 260, 170}, "Spiel 1", false},
                                         {{200, 180, 240, 220}, "Logo", true}};
};

// An object without an interface yields a marker text, so the comparison fails readably instead of
// dereferencing null.
QString NameOf(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface != nullptr ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
}

// Keeps the order of the window's children, which the index check on the first text relies on.
std::vector<QAccessibleInterface*> PaintedParts(QAccessibleInterface* parent,
                                                QAccessible::Role role) {
    std::vector<QAccessibleInterface*> found;
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        // The painted parts are the children without an object of their own.
        if (child != nullptr && child->role() == role && child->object() == nullptr)
            found.push_back(child);
    }
    return found;
}

TEST(QtAccessibility, ControlsAreNamedByTheirTextOrTheirLabel) {
    PaintingDialog dialog(Sys(), "TEST_ACCESSIBLE", [](ScriptedDialog& d) {
        EXPECT_EQ(NameOf(HostOf(d).Top()), "Zum Hören");
        EXPECT_EQ(QAccessible::queryAccessibleInterface(HostOf(d).Top())->role(),
                  QAccessible::Dialog);
        EXPECT_EQ(NameOf(ControlOf(d, 2)), "Schließen");
        EXPECT_EQ(NameOf(ControlOf(d, kLogo)), "Mit Logo");
        EXPECT_EQ(NameOf(ControlOf(d, kTeam)), "Mannschaft:");
        // No label stands between the edit and the list, so the same one names both.
        EXPECT_EQ(NameOf(ControlOf(d, kMatches)), "Mannschaft:");
        EXPECT_EQ(NameOf(ControlOf(d, kGoals)), "Tore");
        // A label the program changes names its field anew.
        d.Host().SetText(kGoalsLabel, "&Punkte");
        EXPECT_EQ(NameOf(ControlOf(d, kGoals)), "Punkte");
    });
    dialog.Execute();
}

TEST(QtAccessibility, RowsAreReadWithoutTabs) {
    PaintingDialog dialog(Sys(), "TEST_ACCESSIBLE", [](ScriptedDialog& d) {
        d.Host().AddString(kMatches, "1\tUSA\tSchweiz\t\t 1 : 1");
        d.Host().AddString(kMatches, "2\tKolumbien\tRumänien");
        QAccessibleInterface* list =
            QAccessible::queryAccessibleInterface(HostOf(d).Find(kMatches)->list);
        std::vector<QString> rows;
        // Only list items are collected, so a child with another role does not disturb the
        // comparison.
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface* row = list->child(i);
            if (row->role() == QAccessible::ListItem) rows.push_back(row->text(QAccessible::Name));
        }
        // A run of tabs and blanks between columns becomes one ", ": the two tabs and the space
        // before "1 : 1" give a single separator, while the blanks inside the score stay.
        EXPECT_EQ(rows, (std::vector<QString>{"1, USA, Schweiz, 1 : 1", "2, Kolumbien, Rumänien"}));
        // What is drawn keeps its columns.
        EXPECT_EQ(d.Host().RowText(kMatches, 0), "1\tUSA\tSchweiz\t\t 1 : 1");
    });
    dialog.Execute();
}

TEST(QtAccessibility, PaintedPartsAreElementsOfTheirWindow) {
    PaintingDialog dialog(Sys(), "TEST_ACCESSIBLE", [](ScriptedDialog& d) {
        // The cast holds because the script is run with the PaintingDialog declared just above; it
        // gives access to the areas.
        auto& self = static_cast<PaintingDialog&>(d);
        QWidget* top = HostOf(d).Top();
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(top);
        const std::vector<QAccessibleInterface*> texts =
            PaintedParts(window, QAccessible::StaticText);
        const std::vector<QAccessibleInterface*> pictures =
            PaintedParts(window, QAccessible::Graphic);
        // These must be fatal checks, since the lines below index the first element of each
        // vector.
        ASSERT_EQ(texts.size(), 1u);
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(texts[0]->text(QAccessible::Name), "Spiel 1");
        // Elements report screen coordinates, so the area's corner is mapped from the window
        // first.
        EXPECT_EQ(texts[0]->rect(), QRect(top->mapToGlobal(QPoint(200, 150)), QSize(60, 20)));
        EXPECT_EQ(texts[0]->parent(), window);
        // The painted parts come after the controls; with two of them, the first sits at the count
        // less 2.
        EXPECT_EQ(window->indexOfChild(texts[0]), window->childCount() - 2);
        EXPECT_EQ(pictures[0]->text(QAccessible::Name), "Logo");
        // The point lies inside the picture (200 to 240 by 180 to 220) and below the text, which
        // ends at 170.
        const QPoint inPicture = top->mapToGlobal(QPoint(210, 200));
        EXPECT_EQ(window->childAt(inPicture.x(), inPicture.y()), pictures[0]);
        // An element says what the window shows now, and goes with its part.
        self.areas[0].name = "Spiel 2";
        EXPECT_EQ(texts[0]->text(QAccessible::Name), "Spiel 2");
        // Removes the last area, the logo. The interface fetched earlier can still be asked, but
        // reports itself invalid, and a new walk over the children no longer finds it.
        self.areas.pop_back();
        EXPECT_FALSE(pictures[0]->isValid());
        EXPECT_TRUE(PaintedParts(window, QAccessible::Graphic).empty());
    });
    dialog.Execute();
}

}  // namespace
}  // namespace platform::qt::testing
