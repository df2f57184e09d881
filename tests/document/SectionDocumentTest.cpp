// SPDX-License-Identifier: GPL-3.0-or-later
// The section's one owner: each change a command, undone and redone, with its revision, its
// signal, its file and its clean state.
#include "document/SectionDocument.h"

#include "SectionDocumentTestAccess.h"
#include "assembly/PlacementDecision.h"
#include "assembly/SectionRecord.h"

#include <gtest/gtest.h>
#include <type_traits>
#include <utility>
#include <vector>

using namespace sorvelia;
using document::SectionChange;
using document::SectionDocument;

namespace {

// Drives a SectionDocument through its commands and checks what each leaves behind: the section,
// the revisions, the undo stack, the file it belongs to and the changes it signals. The fixture
// sets a scale and then listens to changed, appending each change to heard in the order it
// arrives. A circle is placed in two steps: the decision reads the workspace as it stands, and the
// commit writes it inside doc.place. GoogleTest builds a new fixture for each test, so document
// and list start afresh.
class SectionDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        document::SectionDocumentTestAccess::workspace(doc).scale = 100.0f;
        QObject::connect(&doc, &SectionDocument::changed,
                         [this](SectionChange change) { heard.push_back(change); });
    }

    bool placeCircle(const char *radius)
    {
        // A refusal is settled here, before any writing. The callback then returns false without
        // touching the workspace, and the tests expect no command to come of it.
        const assembly::PlacementDecision d
            = assembly::decideCircle(doc.workspace(), {radius, "5", "5", false});
        return doc.place([&](assembly::Workspace &ws) {
            if (!d.placed())
                return false;
            assembly::StateOnlySurface none;
            assembly::commitPlacement(ws, d, none);
            return true;
        });
    }

    int count() const { return doc.workspace().section.componentCount; }

    SectionDocument doc;
    std::vector<SectionChange> heard;
};

TEST_F(SectionDocumentTest, EachCommandIsUndoneAndRedoneWithItsRevisionAndSignal)
{
    ASSERT_TRUE(placeCircle("2"));
    ASSERT_TRUE(placeCircle("3"));
    // A copy of the whole record with both circles, because a count of 2 after the redo would not
    // show a wrong radius or position.
    const assembly::SectionRecord two = assembly::recordOf(doc.workspace());
    EXPECT_EQ(doc.undoStack()->undoText(), QStringLiteral("colocar un círculo"));
    const auto atTwo = doc.revision();

    doc.undoStack()->undo();
    EXPECT_EQ(count(), 1);
    // The undo restores older content but must raise the revision, so a reader comparing revisions
    // notices the step back as a change too.
    EXPECT_GT(doc.revision(), atTwo);
    doc.undoStack()->redo();
    EXPECT_EQ(assembly::recordOf(doc.workspace()), two);
    EXPECT_EQ(heard,
              (std::vector {SectionChange::Placed, SectionChange::Placed, SectionChange::Restored,
                            SectionChange::Restored}));
}

// Whoever holds the document reads the section; only its commands and named setters write.
static_assert(std::is_const_v<
              std::remove_reference_t<decltype(std::declval<SectionDocument &>().workspace())>>);

TEST_F(SectionDocumentTest, TheCalculationAndTheKindChosenAreNoCommand)
{
    ASSERT_TRUE(placeCircle("2"));
    const std::uint64_t revision = doc.revision();
    const int commands = doc.undoStack()->count();
    // Placing the circle has already been heard; clearing the list leaves it to show just what the
    // calls below signal.
    heard.clear();

    core::SectionResults results;
    results.centroidScreenX = 700.0f;
    doc.setResults(results, std::nullopt);
    // The mark moves from 700 to 800 within the stored results, which is what the read of
    // centroidScreenX below confirms.
    doc.moveCentroidMark(800.0f, 900.0f);
    doc.chooseKind(assembly::ComponentKind::RectangleLying);
    doc.chooseKindFill();
    EXPECT_TRUE(doc.workspace().hasResults);
    EXPECT_FLOAT_EQ(doc.workspace().results.centroidScreenX, 800.0f);
    EXPECT_EQ(doc.workspace().componentKind, assembly::ComponentKind::RectangleLying);
    doc.dropResults();
    EXPECT_FALSE(doc.workspace().hasResults);

    EXPECT_EQ(doc.revision(), revision);
    EXPECT_EQ(doc.undoStack()->count(), commands);
    EXPECT_TRUE(heard.empty());
}

// Loads change no result of the section's shape: a calculation stays current across them, and
// across their undo, while a change of the shape outdates it.
TEST_F(SectionDocumentTest, TheLoadsLeaveTheShapeRevisionAsItWas)
{
    ASSERT_TRUE(placeCircle("2"));
    const auto shape = doc.shapeRevision();
    const auto all = doc.revision();
    ASSERT_TRUE(doc.apply(QStringLiteral("cambiar las cargas"),
                          document::SectionChange::LoadsChanged, [](assembly::Workspace &ws) {
                              assembly::setLoads(ws, core::Loads {10, 1, 0});
                              return true;
                          }));
    // Undo and redo each restore a state, yet neither may count as a change of shape.
    doc.undoStack()->undo();
    doc.undoStack()->redo();
    EXPECT_EQ(doc.shapeRevision(), shape);
    EXPECT_GT(doc.revision(), all);
    ASSERT_TRUE(placeCircle("3"));
    EXPECT_GT(doc.shapeRevision(), shape);
}

TEST_F(SectionDocumentTest, ARefusedChangeIsNoCommand)
{
    const auto before = doc.revision();
    // A radius of zero is refused by the decision.
    EXPECT_FALSE(placeCircle("0"));
    EXPECT_FALSE(doc.undoStack()->canUndo());
    EXPECT_EQ(doc.revision(), before);
    EXPECT_TRUE(heard.empty());
}

TEST_F(SectionDocumentTest, UnsavedWorkFollowsTheCleanStateAndUndoGivesTheFileBack)
{
    ASSERT_TRUE(placeCircle("2"));
    EXPECT_TRUE(doc.hasUnsavedWork());
    // No file is written here: the document is just told the path and that its present state is
    // the saved one.
    doc.markSaved({QStringLiteral("/tmp/a.sorvelia"), {}});
    EXPECT_FALSE(doc.hasUnsavedWork());
    ASSERT_TRUE(placeCircle("3"));
    EXPECT_TRUE(doc.hasUnsavedWork());
    doc.undoStack()->undo();
    EXPECT_FALSE(doc.hasUnsavedWork()) << "back at the point saved";

    // A new section belongs to no file; undone, the section has its file again.
    ASSERT_TRUE(doc.applyWithFile(QStringLiteral("nueva sección"), SectionChange::NewSection, {},
                                  [](assembly::Workspace &ws) {
                                      assembly::startNewSection(ws);
                                      return true;
                                  }));
    EXPECT_TRUE(doc.file().path.isEmpty());
    EXPECT_EQ(count(), 0);
    doc.undoStack()->undo();
    EXPECT_EQ(doc.file().path, QStringLiteral("/tmp/a.sorvelia"));
    EXPECT_EQ(count(), 1);
    // The scale was set in SetUp without a command, and it too must read 100 once the new section
    // is undone.
    EXPECT_FLOAT_EQ(doc.workspace().scale, 100.0f);
}

} // namespace
