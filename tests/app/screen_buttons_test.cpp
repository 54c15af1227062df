// Every screen of the program keeps its command buttons where and as they stand behind its first question:
// what the clerk sees there is where each button still stands, shown, enabled or not, once the question is
// answered and the screen has settled. A button that cannot act is disabled in its place before the
// question, never moved, hidden, added or switched after it, so that a click aimed at one never hits its
// neighbour nor a button that has just changed.
#include "demo_window_fixture.h"
#include "support/gui/screen_of.h"

#include "base/screen_id.h"
#include "lmstool/ui/screen.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"
#include "support/paper_tables.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <map>
#include <optional>

namespace lm::test
{
namespace
{

// A command button as the clerk sees it: where it stands on the screen, and whether it is shown.
struct ButtonPlace {
    QRect rect;
    bool shown = false;
    bool enabled = false;
    bool operator==(const ButtonPlace&) const = default;
};
using ButtonPlaces = std::map<QString, ButtonPlace>;

// A name for each command button of the screen: its object name with its array index, else its caption.
QString buttonName(const QPushButton* b)
{
    QString name = b->objectName().isEmpty() ? b->text().trimmed() : b->objectName();
    const QVariant index = b->property("index");
    if (index.isValid())
        name += u'_' + index.toString();
    return name;
}

// A button on a page of a stacked set (a tab's page): shown with its page, which the clerk chooses.
bool onAStackedPage(const QWidget* w, const QWidget* screen)
{
    for (const QWidget* p = w->parentWidget(); p && p != screen; p = p->parentWidget())
        if (qobject_cast<const QStackedWidget*>(p))
            return true;
    return false;
}

ButtonPlaces placesOf(QWidget* screen)
{
    // The layouts the screen asked for are applied before the clerk sees it (the question's own loop
    // would apply them first), a group's own after the boxes it holds.
    for (int i = 0; i < 5; ++i)
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    ButtonPlaces out;
    for (QPushButton* b : screen->findChildren<QPushButton*>()) {
        if (b->window() != screen->window() || onAStackedPage(b, screen))
            continue;
        ButtonPlace p;
        p.shown = b->isVisibleTo(screen);
        p.enabled = b->isEnabledTo(screen);
        p.rect = QRect(b->mapTo(screen, QPoint(0, 0)), b->size());
        QString name = buttonName(b);
        while (out.count(name))
            name += u'\'';
        out[name] = p;
    }
    return out;
}

// What moved, appeared or went between the first showing and the settled screen.
// `asEnabled`: a button's enabled state counts too (behind a first question nothing has acted yet).
QStringList moves(const ButtonPlaces& first, const ButtonPlaces& settled, bool asEnabled = false)
{
    QStringList out;
    for (const auto& [name, was] : first) {
        const auto it = settled.find(name);
        if (!was.shown)
            continue;
        if (it == settled.end() || !it->second.shown)
            out << name + QStringLiteral(" hidden");
        else if (it->second.rect.topLeft() != was.rect.topLeft())
            out << name + QStringLiteral(" moved (%1,%2)→(%3,%4)")
                              .arg(was.rect.x())
                              .arg(was.rect.y())
                              .arg(it->second.rect.x())
                              .arg(it->second.rect.y());
        else if (asEnabled && it->second.enabled != was.enabled)
            out << name + (was.enabled ? QStringLiteral(" disabled") : QStringLiteral(" enabled"));
    }
    for (const auto& [name, now] : settled) {
        const auto it = first.find(name);
        if (now.shown && (it == first.end() || !it->second.shown))
            out << name + QStringLiteral(" appeared");
    }
    return out;
}

class ProgramScreenButtons : public DemoWindowTest
{
protected:
    // The screen of that form name in the work area, shown (none when it is not, or not yet).
    QWidget* shownScreen(const QString& name) const
    {
        for (QMdiSubWindow* w : main->mdiArea()->subWindowList())
            if (w->widget() && w->widget()->objectName() == name && w->isVisible())
                return w->widget();
        return nullptr;
    }
    void closeAll()
    {
        for (QMdiSubWindow* w : main->mdiArea()->subWindowList())
            delete w;
        QApplication::processEvents();
    }
    // Opens the screen in the mode on the demo's job and compares its buttons as they stood behind its
    // first question with the settled screen; `asked` tells whether a question came over the shown screen.
    QStringList movesOf(ScreenId id, int mode, bool& asked)
    {
        const QString name = ScreenId_Name(id);
        std::optional<ButtonPlaces> first;
        QString question;
        prompter.onAsk = [&](const MessageRequest& r) {
            if (first)
                return;
            if (QWidget* s = shownScreen(name)) {
                first = placesOf(s);
                question = r.title;
            }
        };
        try {
            main->loadForm(InModeNumber(id, mode, {.vehicle = VehicleRef{kJob}}));
        } catch (const std::exception&) {
        }
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        QStringList out;
        asked = first.has_value();
        QWidget* s = shownScreen(name);
        if (first && s)
            for (const QString& m : moves(*first, placesOf(s), true))
                out << m + QStringLiteral(" behind 「%1」").arg(question);
        prompter.onAsk = nullptr;
        closeAll();
        return out;
    }
};

TEST_F(ProgramScreenButtons, EveryScreensButtonsStandWhereTheyStoodBehindItsFirstQuestion)
{
    // Each screen in its first mode, and the screens of several modes in each of them.
    std::vector<std::pair<ScreenId, int>> openings;
    for (const ScreenId id : Screen_RegisteredIds(screens))
        openings.emplace_back(id, -1);
    for (int mode : {0, 1, 2, 3, 4})
        openings.emplace_back(ScreenId::SeibiForm, mode);
    for (int mode : {0, 1, 2, 3})
        openings.emplace_back(ScreenId::ApointForm, mode);
    for (int mode : {0, 1})
        openings.emplace_back(ScreenId::SoubiForm, mode);
    // The record books in their completion modes, where the check before a results print asks: the demo's
    // job is not measured, so the check asks (and goes on) instead of stopping the screen.
    const std::vector<std::pair<ScreenId, int>> checked = {
        {ScreenId::KirokuboForm, 1},    {ScreenId::KirokuboForm, 3},    {ScreenId::KirokuboNewForm, 1},
        {ScreenId::KirokuboNewForm, 3}, {ScreenId::KirokuboNewForm, 8},
    };
    openings.insert(openings.end(), checked.begin(), checked.end());
    // The screens whose opening checks the job before a print (the certificate, the insurance
    // application, the weight-tax slip, the OCR sheets) open in their first mode with the guard off as
    // well, so that the check asks over the screen and goes on.
    const std::vector<ScreenId> checkedFirst = {
        ScreenId::HotekiForm,     ScreenId::HokprtForm,     ScreenId::JuryoForm,
        ScreenId::OCRForm1,       ScreenId::OCRForm3_2005,  ScreenId::OCRForm3S,
        ScreenId::OCRFormK1_2009, ScreenId::OCRFormK2_2009, ScreenId::OCRFormK2S_2009,
        ScreenId::OCRFormK3_2009,
    };
    int& guard = settings::sysIni().key.I[size_t(settings::sysinit::kHumanErrorGuard)];
    const int demoGuard = guard;
    QStringList moved, asking;
    for (const auto& [id, mode] : openings) {
        const QString name = ScreenId_Name(id) + QStringLiteral("(%1)").arg(mode);
        SCOPED_TRACE(name.toStdString());
        const bool checking =
            std::find(checked.begin(), checked.end(), std::pair{id, mode}) != checked.end() ||
            (mode == -1 && std::find(checkedFirst.begin(), checkedFirst.end(), id) != checkedFirst.end());
        guard = checking ? 0 : demoGuard;
        prompter.asked.clear();
        bool asked = false;
        for (const QString& m : movesOf(id, mode, asked))
            moved << name + u' ' + m;
        if (asked)
            asking << name;
    }
    EXPECT_EQ(moved, QStringList{});
    // Screens that ask as they open on the demo's job (the board, the certificate, the password and
    // settings screens, the weight tax ...): the check has questions to look behind.
    EXPECT_GE(asking.size(), 5) << asking.join(u' ').toStdString();
    EXPECT_TRUE(asking.contains(QStringLiteral("KirokuboForm(1)"))) << asking.join(u' ').toStdString();
    EXPECT_TRUE(asking.contains(QStringLiteral("HotekiForm(-1)"))) << asking.join(u' ').toStdString();
}

// The certificate printed for real (the PDF writer as the printer) and printed again: every button stands
// where it stood when the screen opened (登録 disabled in its place, 再印字 where 印字 stood), so that a
// click aimed after a print at one button never hits its neighbour.
TEST_F(ProgramScreenButtons, TheCertificatesButtonsStandWhereTheyStoodThroughAPrintAndAReprint)
{
    Print_ToPdfWriter();
    // The month's issue count goes into the test's own folder.
    settings::paths().HotekiReportDir = path(QStringLiteral("report"));
    QDir().mkpath(settings::paths().HotekiReportDir);
    // The demo's job is not measured: the check before the print asks (and goes on) instead of stopping.
    settings::sysIni().key.I[size_t(settings::sysinit::kHumanErrorGuard)] = 0;
    const auto settle = [] {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    };
    const auto pdfs = [] {
        return QDir(settings::paths().DataDir + QStringLiteral("/PDF"))
            .entryList({QStringLiteral("保安基準適合証*.pdf")}, QDir::Files)
            .size();
    };
    main->loadForm(Screen_OpeningFor(ScreenId::HotekiForm, {.vehicle = VehicleRef{kJob}}));
    settle();
    QWidget* screen = shownScreen(QStringLiteral("HotekiForm"));
    ASSERT_TRUE(screen);
    const ButtonPlaces opened = placesOf(screen);
    QPushButton* print = nullptr;
    for (QPushButton* b : screen->findChildren<QPushButton*>())
        if (buttonName(b) == QStringLiteral("SSCommand1_2"))
            print = b;
    ASSERT_TRUE(print);
    ASSERT_TRUE(print->isEnabled());
    EXPECT_EQ(print->text(), QStringLiteral("印字"));
    // The questions of the print answered as they come (OK, the first button: the next number).
    print->click();
    settle();
    ASSERT_EQ(shownScreen(QStringLiteral("HotekiForm")), screen);
    EXPECT_EQ(pdfs(), 1) << prompter.asked.size();
    EXPECT_EQ(print->text(), QStringLiteral("再印字"));
    EXPECT_EQ(moves(opened, placesOf(screen)), QStringList{});
    print->click();
    settle();
    ASSERT_EQ(shownScreen(QStringLiteral("HotekiForm")), screen);
    EXPECT_EQ(pdfs(), 2);
    EXPECT_EQ(moves(opened, placesOf(screen)), QStringList{});
    closeAll();
}

} // namespace
} // namespace lm::test
