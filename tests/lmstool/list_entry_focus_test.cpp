// One rule for every kind of list window a field opens (a code list, a combo box's drop-down, the postal
// lookup): the entry taken moves the focus on, so that what the clerk types next lands in the next field;
// a list closed without an entry leaves the focus where it was. Driven through the widgets: the real list
// dialogs answered on their buttons, the drop-downs at the keyboard.
#include "controls/CSComboBox.h"
#include "controls/entry_keys.h"
#include "controls/message_box_env.h"
#include "lmstool/postal_table.h"
#include "lmstool/ui/CodeListDialog.h"
#include "lmstool/ui/PostalLookupDialog.h"
#include "lmstool/ui/code_field.h"
#include "platform/dao/dao.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "store/job_db.h"
#include "support/qstring_printer.h"
#include "support/test_env.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

namespace lm::test
{
namespace
{

// The code lists open the real dialog, as the program's do.
const CodeListPorts kFocusDialogLists{CodeListDialog_Open, {}, {}};

class ListEntryFocus : public TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        storeState().reset();
        settings::sysIni().reset();
        settings::paths().reset();
        settings::prtIni().reset();
        codeSelection().reset();
        storeState().DataBaseDir = path(QStringLiteral("db"));
        QDir().mkpath(storeState().DataBaseDir);
        const QString file = storeState().DataBaseDir + QStringLiteral("/各種コード.mdb");
        dao::createDatabaseFile(file);
        auto db = dao::Database::open(file);
        db->execute(QStringLiteral(
            "CREATE TABLE 燃料種類 (コード INTEGER, 名称 TEXT, 番号 INTEGER, 優先度 INTEGER)"));
        db->execute(QStringLiteral("INSERT INTO 燃料種類 VALUES (1, 'ガソリン', 1, 2), (3, '軽油', 2, 1)"));
        db->close();
        settings::paths().DataDir = path(QStringLiteral("data"));
        writeFile(PostalTable_Path(settings::paths().DataDir),
                  "100-0005\t東京都千代田区丸の内一丁目\r\n140-0014\t東京都品川区大井一丁目\r\n");

        auto* v = new QVBoxLayout(&screen);
        for (QWidget* w : std::initializer_list<QWidget*>{field, plainCombo, ownCombo, postal, next})
            v->addWidget(w);
        for (QComboBox* c : {plainCombo, static_cast<QComboBox*>(ownCombo)})
            c->addItems({QStringLiteral("12ヶ月"), QStringLiteral("24ヶ月"), QStringLiteral("36ヶ月")});
        ComboLists_MoveOn(&screen);
        screen.show();
        QApplication::setActiveWindow(&screen);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    }
    void TearDown() override
    {
        storeState().reset();
        settings::paths().reset();
        settings::prtIni().reset();
        codeSelection().reset();
        TestEnv::TearDown();
    }
    // The drop-down of a combo box, open over the screen, answered at the keyboard.
    static void dropDown(QComboBox* box, Qt::Key key)
    {
        box->showPopup();
        QAbstractItemView* list = box->view();
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, key);
        QTRY_VERIFY(!list->isVisible());
    }
    // The focus after the list, once what the list's closing posted has run; then the clerk's next key.
    QWidget* typedInto(const QString& keys)
    {
        QApplication::processEvents();
        QWidget* f = screen.focusWidget();
        if (f)
            QTest::keyClicks(f, keys);
        return f;
    }

    QWidget screen;
    QLineEdit* field = new QLineEdit;
    QComboBox* plainCombo = new QComboBox;
    CSComboBox* ownCombo = new CSComboBox;
    QLineEdit* postal = new QLineEdit;
    QLineEdit* next = new QLineEdit;
};

TEST_F(ListEntryFocus, AnEntryTakenFromEveryKindOfListMovesTheFocusOnAndNoneTakenKeepsIt)
{
    struct Kind {
        const char* name;
        QWidget* from;    // the field the list is opened from
        QWidget* movesTo; // where the clerk's next key lands after an entry
        std::function<void(bool take)> list;
    };
    const Kind kinds[] = {
        {"code list", field, plainCombo,
         [this](bool take) {
             whenBoxShows<CodeListDialog>([take](CodeListDialog* d) {
                 d->list()->setCurrentRow(1);
                 take ? d->accept() : d->reject();
             });
             CodeField_Select(kFocusDialogLists, 0, 0, QString(), QStringLiteral("燃料種類"), 3, field);
         }},
        {"plain combo box", plainCombo, ownCombo,
         [this](bool take) { dropDown(plainCombo, take ? Qt::Key_Return : Qt::Key_Escape); }},
        {"screen combo box", ownCombo, postal,
         [this](bool take) { dropDown(ownCombo, take ? Qt::Key_Return : Qt::Key_Escape); }},
        // The postal code looked up for an address already whole: the clerk goes on past the postal code.
        {"postal lookup", field, next,
         [this](bool take) {
             field->setText(QStringLiteral("東京都品川区大井一丁目1-2"));
             whenBoxShows<PostalLookupDialog>([take](PostalLookupDialog* d) {
                 d->ResultList->setCurrentRow(0);
                 take ? d->OkButton->click() : d->CancelButton->click();
             });
             GetMailNo(1, next, field, postal);
         }},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        for (QLineEdit* e : {field, postal, next})
            e->clear();
        k.from->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        k.list(false);
        EXPECT_EQ(typedInto(QString()), k.from) << "closed without an entry, the list keeps the focus";

        k.list(true);
        EXPECT_EQ(typedInto(QStringLiteral("7")), k.movesTo);
        for (QLineEdit* e : {field, postal, next})
            EXPECT_EQ(e->text().endsWith(u'7'), e == k.movesTo) << e->text().toStdString();
    }
    // The postal lookup's last case: the code written, the key past it.
    EXPECT_EQ(postal->text(), QStringLiteral("140-0014"));
    EXPECT_EQ(next->text(), QStringLiteral("7"));
}

// An arrow key or the wheel on a closed combo box changes its entry where it stands: the focus stays.
TEST_F(ListEntryFocus, AComboBoxChangedWhileClosedKeepsTheFocus)
{
    for (QComboBox* box : {plainCombo, static_cast<QComboBox*>(ownCombo)}) {
        box->setCurrentIndex(0);
        box->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QTest::keyClick(box, Qt::Key_Down);
        QApplication::processEvents();
        EXPECT_EQ(box->currentIndex(), 1);
        EXPECT_EQ(screen.focusWidget(), box);
    }
}

// A screen that puts the focus elsewhere itself as it takes the entry keeps it there.
TEST_F(ListEntryFocus, TheScreensOwnFocusRuleWins)
{
    QObject::connect(ownCombo, &QComboBox::activated, next, [this] { next->setFocus(); });
    ownCombo->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    dropDown(ownCombo, Qt::Key_Return);
    EXPECT_EQ(typedInto(QString()), next);
}

} // namespace
} // namespace lm::test
