// The help file reader on small good and damaged inputs.

#include "platform/helpfile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "tests/temp_dir.h"

namespace platform {
namespace {

constexpr std::string_view kGood =
    "; a comment before everything\n"
    "@index 1\n"
    "@helponhelp 2\n"
    "@topic 1 Inhalt\n"
    "== Übersicht\n"
    "Siehe {Gruppen|710} und {Hilfe benutzen|2}.\n"
    "\n"
    "Zweiter Absatz über\n"
    "; comments inside a paragraph are skipped\n"
    "   zwei Zeilen.\n"
    "@topic 2 Hilfe benutzen\n"
    "Klammern: \\{ \\} \\\\ und | bleiben stehen.\n"
    "\\@ am Zeilenanfang, \\== auch.\n"
    "@topic 710   Gruppen   \n"
    "{Zurück|1}\n";

TEST(HelpFileTest, ParsesTopicsParagraphsHeadingsAndLinks) {
    // Starts non-empty so that a success is seen to clear it.
    std::string error = "stale";
    auto file = HelpFile::Parse(kGood, &error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(error, "");
    ASSERT_EQ(file->Topics().size(), 3u);

    const HelpTopic* index = file->Index();
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->context, 1);
    EXPECT_EQ(index->title, "Inhalt");
    // The heading ends with its own line; between the other two paragraphs the blank line does the
    // splitting.
    ASSERT_EQ(index->paragraphs.size(), 3u);

    const HelpParagraph& heading = index->paragraphs[0];
    EXPECT_TRUE(heading.heading);
    ASSERT_EQ(heading.spans.size(), 1u);
    EXPECT_EQ(heading.spans[0].text, "Übersicht");

    const HelpParagraph& links = index->paragraphs[1];
    EXPECT_FALSE(links.heading);
    // Plain text and links alternate: "Siehe ", link, " und ", link, ".". A link value of 0 marks
    // plain text, which fits with 0 being refused as a context number.
    ASSERT_EQ(links.spans.size(), 5u);
    EXPECT_EQ(links.spans[0].text, "Siehe ");
    EXPECT_EQ(links.spans[0].link, 0);
    EXPECT_EQ(links.spans[1].text, "Gruppen");
    EXPECT_EQ(links.spans[1].link, 710);
    EXPECT_EQ(links.spans[2].text, " und ");
    EXPECT_EQ(links.spans[3].text, "Hilfe benutzen");
    EXPECT_EQ(links.spans[3].link, 2);
    EXPECT_EQ(links.spans[4].text, ".");

    const HelpParagraph& joined = index->paragraphs[2];
    ASSERT_EQ(joined.spans.size(), 1u);
    // The line break, the comment line and the indentation between the two halves shrink to one
    // space.
    EXPECT_EQ(joined.spans[0].text, "Zweiter Absatz über zwei Zeilen.");

    const HelpTopic* help = file->HelpOnHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->context, 2);
    ASSERT_EQ(help->paragraphs.size(), 1u);
    ASSERT_EQ(help->paragraphs[0].spans.size(), 1u);
    // Escaped braces and backslashes lose their backslash, | is plain outside a link, and \@ or
    // \== keeps a line from being read as a directive or a heading.
    EXPECT_EQ(help->paragraphs[0].spans[0].text,
              "Klammern: { } \\ und | bleiben stehen. @ am Zeilenanfang, == auch.");

    const HelpTopic* groups = file->Find(710);
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(groups->title, "Gruppen");
    EXPECT_EQ(file->Find(3), nullptr);
    EXPECT_EQ(file->Find(0), nullptr);
}

TEST(HelpFileTest, EveryListLineIsAParagraphOfItsOwn) {
    auto file = HelpFile::Parse(
        "@index 1\n@helponhelp 1\n@topic 1 Inhalt\n"
        "Gruppe C:\n"
        "• 17. Juni: Spiel 1\n"
        "• 21. Juni: Spiel 12\n"
        "  gegen Spanien\n"
        "Danach.\n");
    ASSERT_TRUE(file);
    const auto& paragraphs = file->Index()->paragraphs;
    // Five lines make three paragraphs without any blank line: each bullet opens one, and "gegen
    // Spanien" and "Danach." join the second bullet's.
    ASSERT_EQ(paragraphs.size(), 3u);
    EXPECT_FALSE(paragraphs[0].item);
    EXPECT_EQ(paragraphs[0].spans[0].text, "Gruppe C:");
    EXPECT_TRUE(paragraphs[1].item);
    EXPECT_EQ(paragraphs[1].spans[0].text, "• 17. Juni: Spiel 1");
    EXPECT_TRUE(paragraphs[2].item);
    // Lines after an item continue it, as after any text line.
    EXPECT_EQ(paragraphs[2].spans[0].text, "• 21. Juni: Spiel 12 gegen Spanien Danach.");
}

TEST(HelpFileTest, AcceptsBomCrLfAndTabs) {
    auto file = HelpFile::Parse(
        "\xEF\xBB\xBF@index 5\r\n@helponhelp 5\r\n@topic 5\tTitel\r\nA\tB\r\n", nullptr);
    ASSERT_TRUE(file);
    const HelpTopic* topic = file->Find(5);
    ASSERT_NE(topic, nullptr);
    // Neither the byte order mark nor the carriage returns reach the content; if the mark were
    // kept, the first line would not start with @. A tab separates number and title just as a
    // space does.
    EXPECT_EQ(topic->title, "Titel");
    ASSERT_EQ(topic->paragraphs.size(), 1u);
    EXPECT_EQ(topic->paragraphs[0].spans[0].text, "A B");
}

// The contents are a std::string because one case holds a zero byte; that case passes the length
// 15 itself, since a plain literal would end at the zero.
struct Damaged {
    const char* name;
    std::string contents;
    std::string error;  // the exact message
};

const std::string kMarkers = "@index 1\n@helponhelp 1\n";

const Damaged kDamaged[] = {
    {"empty", "", "Die Hilfedatei enthält kein Thema."},
    {"only comments", "; nothing\n", "Die Hilfedatei enthält kein Thema."},
    {"duplicate context", kMarkers + "@topic 1 A\n@topic 1 B\n",
     "Hilfedatei, Zeile 4: die Kontextnummer 1 ist doppelt vergeben."},
    {"link to missing topic", kMarkers + "@topic 1 A\nText\n\nSiehe {B|99}.\n",
     "Hilfedatei, Zeile 6: Verweis auf das fehlende Thema 99."},
    {"no index", "@helponhelp 1\n@topic 1 A\n", "Die Hilfedatei nennt kein Inhaltsverzeichnis."},
    {"index names a missing topic", "@index 7\n@helponhelp 1\n@topic 1 A\n",
     "Das Inhaltsverzeichnis der Hilfedatei (Thema 7) fehlt."},
    {"no help on help", "@index 1\n@topic 1 A\n",
     "Die Hilfedatei nennt kein Thema zur Benutzung der Hilfe."},
    {"help on help missing", "@index 1\n@helponhelp 8\n@topic 1 A\n",
     "Das Thema zur Benutzung der Hilfe (Thema 8) fehlt."},
    {"index twice", kMarkers + "@index 1\n@topic 1 A\n",
     "Hilfedatei, Zeile 3: die Angabe steht doppelt."},
    {"context zero", kMarkers + "@topic 0 A\n", "Hilfedatei, Zeile 3: ungültige Kontextnummer."},
    {"negative context", kMarkers + "@topic -1 A\n",
     "Hilfedatei, Zeile 3: ungültige Kontextnummer."},
    {"context too long", kMarkers + "@topic 999999 A\n",
     "Hilfedatei, Zeile 3: ungültige Kontextnummer."},
    {"context overflowing int", kMarkers + "@topic 99999999999999999999 A\n",
     "Hilfedatei, Zeile 3: ungültige Kontextnummer."},
    {"context with letters", kMarkers + "@topic 7a A\n",
     "Hilfedatei, Zeile 3: ungültige Kontextnummer."},
    {"index not a number", "@index x\n", "Hilfedatei, Zeile 1: ungültige Kontextnummer."},
    {"link target not a number", kMarkers + "@topic 1 A\n{B|x}\n",
     "Hilfedatei, Zeile 4: ungültige Kontextnummer."},
    {"link without target", kMarkers + "@topic 1 A\n{B}\n",
     "Hilfedatei, Zeile 4: ungültige Kontextnummer."},
    {"link not closed", kMarkers + "@topic 1 A\n{B|1\n",
     "Hilfedatei, Zeile 4: ein Verweis ist nicht abgeschlossen."},
    {"link across lines", kMarkers + "@topic 1 A\n{B\n|1}\n",
     "Hilfedatei, Zeile 4: ein Verweis ist nicht abgeschlossen."},
    {"nested link", kMarkers + "@topic 1 A\n{B {C|1}|1}\n",
     "Hilfedatei, Zeile 4: ein Verweis ist nicht abgeschlossen."},
    {"empty link text", kMarkers + "@topic 1 A\n{  |1}\n",
     "Hilfedatei, Zeile 4: ein Verweis hat keinen Text."},
    {"stray closing brace", kMarkers + "@topic 1 A\nB}\n",
     "Hilfedatei, Zeile 4: } ohne vorangehende {."},
    {"bad escape", kMarkers + "@topic 1 A\nB \\n\n",
     "Hilfedatei, Zeile 4: ungültiges Zeichen nach einem umgekehrten Schrägstrich."},
    {"backslash at line end", kMarkers + "@topic 1 A\nB \\\n",
     "Hilfedatei, Zeile 4: ungültiges Zeichen nach einem umgekehrten Schrägstrich."},
    {"topic without title", kMarkers + "@topic 1\n",
     "Hilfedatei, Zeile 3: das Thema hat keinen Titel."},
    {"topic with blank title", kMarkers + "@topic 1    \n",
     "Hilfedatei, Zeile 3: das Thema hat keinen Titel."},
    {"title too long", kMarkers + "@topic 1 " + std::string(201, 'x') + "\n",
     "Hilfedatei, Zeile 3: der Titel ist zu lang."},
    {"text before first topic", kMarkers + "Text\n@topic 1 A\n",
     "Hilfedatei, Zeile 3: Text vor dem ersten Thema."},
    {"unknown directive", kMarkers + "@topics 1 A\n", "Hilfedatei, Zeile 3: unbekannte Anweisung."},
    {"empty heading", kMarkers + "@topic 1 A\n==   \n", "Hilfedatei, Zeile 4: leere Überschrift."},
    {"invalid utf-8",
     kMarkers + "@topic 1 A\nGr\xF6\xDF"
                "e\n",
     "Hilfedatei, Zeile 4: kein gültiger UTF-8-Text."},
    {"truncated utf-8", kMarkers + "@topic 1 A\nGr\xC3",
     "Hilfedatei, Zeile 4: kein gültiger UTF-8-Text."},
    {"overlong utf-8", kMarkers + "@topic 1 A\n\xC0\xAF\n",
     "Hilfedatei, Zeile 4: kein gültiger UTF-8-Text."},
    {"utf-8 surrogate", kMarkers + "@topic 1 A\n\xED\xA0\x80\n",
     "Hilfedatei, Zeile 4: kein gültiger UTF-8-Text."},
    {"nul byte", kMarkers + std::string("@topic 1 A\nx\0y\n", 15),
     "Hilfedatei, Zeile 4: unzulässiges Steuerzeichen."},
    {"escape character", kMarkers + "@topic 1 A\n\x1B[2J\n",
     "Hilfedatei, Zeile 4: unzulässiges Steuerzeichen."},
    {"line too long", kMarkers + "@topic 1 A\n" + std::string(5000, 'x') + "\n",
     "Hilfedatei, Zeile 4: die Zeile ist zu lang."},
    {"paragraph too long",
     [] {
         std::string s = kMarkers + "@topic 1 A\n";
         for (int i = 0; i < 10; ++i) s += std::string(2000, 'x') + "\n";
         return s;
     }(),
     "Hilfedatei, Zeile 12: der Absatz ist zu lang."},
    {"too many topics",
     [] {
         std::string s = kMarkers;
         for (int i = 1; i <= 2001; ++i) s += "@topic " + std::to_string(i) + " T\n";
         return s;
     }(),
     "Hilfedatei, Zeile 2003: zu viele Themen."},
    {"file too large", std::string((4u << 20) + 1, 'x'), "Die Hilfedatei ist zu groß."},
};

TEST(HelpFileTest, RejectsDamagedFilesWithAMessage) {
    for (const Damaged& c : kDamaged) {
        SCOPED_TRACE(c.name);
        // New for each case, so a message left by the case before cannot satisfy the comparison.
        std::string error;
        EXPECT_FALSE(HelpFile::Parse(c.contents, &error));
        EXPECT_EQ(error, c.error);
        // Without an error string the reader must fail just the same.
        EXPECT_FALSE(HelpFile::Parse(c.contents));
    }
}

// Every prefix of a good file must give either a file or a message; the
// truncations cut through links, escapes and multi-byte characters.
TEST(HelpFileTest, TruncatedFilesNeverCrash) {
    // The bounds include 0 and the full size, so the empty and the whole file are tried as well.
    for (std::size_t n = 0; n <= kGood.size(); ++n) {
        std::string error;
        auto file = HelpFile::Parse(kGood.substr(0, n), &error);
        // Success is accepted without further checks, since a cut near the end can leave a
        // complete file.
        if (!file) {
            EXPECT_FALSE(error.empty()) << n;
        }
    }
}

TEST(HelpFileTest, LoadReadsAFileAndReportsAMissingOne) {
    std::string error;
    EXPECT_FALSE(HelpFile::Load("/nonexistent/wm.hlp", &error));
    EXPECT_EQ(error, "Die Hilfedatei lässt sich nicht lesen.");

    const testsupport::TempDir dir("tw-helpfile");
    const std::string path = (dir / "wm.hlp").string();
    {
        // The inner block closes the stream, which flushes it before Load reads the file. Binary
        // mode keeps the bytes of kGood unchanged on platforms that translate line ends.
        std::ofstream out(path, std::ios::binary);
        out << kGood;
    }
    auto file = HelpFile::Load(path, &error);
    ASSERT_TRUE(file) << error;
    // Topic 710 is the last in kGood, so finding it shows that the reader got that far.
    EXPECT_NE(file->Find(710), nullptr);
}

}  // namespace
}  // namespace platform
