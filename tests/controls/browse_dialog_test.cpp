#include "controls/BrowseDialog.h"

#include "support/scripted_prompter.h"
#include "support/test_env.h"

namespace lm
{
namespace
{

// Answers as a user would have: confirmed with a path, or cancelled. Records the show arguments.
struct Answer {
    bool confirmed = false;
    QString path;
    QString title;
    int flags = -1;
};

class BrowseTest : public test::TestEnv
{
protected:
    Answer answer;
    // The dialogs the choices are handed: each answers from `answer` without a modal window.
    const BrowseDialogFactory dialogs = [this] {
        struct Scripted : BrowseDialog {
            explicit Scripted(Answer& a) : answer(a) {}
            bool show(QWidget*, const QString& title, int, int flags) override
            {
                answer.title = title;
                answer.flags = flags;
                path = answer.path;
                return answer.confirmed;
            }
            Answer& answer;
        };
        return std::make_unique<Scripted>(answer);
    };
    test::ScriptedPrompter p;
};

TEST_F(BrowseTest, FolderBrowseEndsTheChosenFolderWithASeparatorOrKeepsTheDefault)
{
    struct Case {
        bool confirmed;
        QString chosen, result;
    };
    const QString def = QStringLiteral("/srv/lumesta/data/");
    const Case cases[] = {
        {true, QStringLiteral("/srv/share/dat"), QStringLiteral("/srv/share/dat/")},
        {true, QStringLiteral("/srv/share/dat/"), QStringLiteral("/srv/share/dat/")},
        {true, QString(), def},
        {false, QStringLiteral("/srv/share/dat"), def},
    };
    for (const auto& c : cases) {
        answer.confirmed = c.confirmed;
        answer.path = c.chosen;
        EXPECT_EQ(Folder_Browse(QStringLiteral("データフォルダを指定して下さい｡"), nullptr, def, dialogs),
                  c.result);
        EXPECT_EQ(answer.flags, kBrowseFolders);
        EXPECT_EQ(answer.title, QStringLiteral("データフォルダを指定して下さい｡"));
    }
    EXPECT_TRUE(p.asked.isEmpty());
}

TEST_F(BrowseTest, FileBrowseRefusesAFileWithoutTheRequiredText)
{
    struct Case {
        bool confirmed;
        QString chosen, required, result;
        bool refused;
    };
    const QString def = QStringLiteral("/srv/db/顧客.mdb");
    const Case cases[] = {
        {true, QStringLiteral("/srv/db/旧顧客.MDB"), QStringLiteral(".mdb"),
         QStringLiteral("/srv/db/旧顧客.MDB"), false},
        {true, QStringLiteral("/srv/db/メモ.txt"), QStringLiteral(".mdb"), def, true},
        {true, QStringLiteral("/srv/out/一覧.csv/"), QString(), QStringLiteral("/srv/out/一覧.csv"), false},
        {false, QString(), QStringLiteral(".mdb"), def, false},
    };
    for (const auto& c : cases) {
        p.asked.clear();
        answer.confirmed = c.confirmed;
        answer.path = c.chosen;
        EXPECT_EQ(File_Browse(QStringLiteral("動作環境"), QStringLiteral("ファイルを指定"), nullptr, def,
                              c.required, dialogs),
                  c.result);
        EXPECT_EQ(answer.flags, kBrowseIncludeFiles);
        ASSERT_EQ(p.asked.size(), c.refused ? 1 : 0) << c.chosen.toStdString();
        if (c.refused) {
            EXPECT_EQ(p.last().text, QStringLiteral("このファイルは指定できません！"));
            EXPECT_EQ(p.last().title, QStringLiteral("動作環境"));
            EXPECT_EQ(p.last().icon, IconExclamation);
        }
    }
}

} // namespace
} // namespace lm
