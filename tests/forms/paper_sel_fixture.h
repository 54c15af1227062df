#pragma once
// Paper-chooser tests: the chooser opened by its registered name as the board and the OCR print command
// open it (handed the list it offers), on the result-check set-up of the certificate tests (a job on the
// board, the certificate service's folders, result files as the service writes them), with eHoteki.ini
// written as a file and loaded by the chooser itself, the menu switch recorded and the service's page caught.

#include "certificate/result_fixture.h"

#include "certificate/result/ui/eHotekiCheckForm.h"
#include "certificate/ui/certificate_screens.h"
#include "forms/ui/OCRPaperSelForm.h"
#include "forms/ui/form_screens.h"
#include "lmstool/ui/screen.h"
#include "settings/prtinit_keys.h"
#include "settings/secrets.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QUuid>

namespace lm::test
{

// The vehicle the chooser is opened on.
inline const QString kVehicle = QStringLiteral("品川　　 500 さ 1234");

// One call of the main window's menu switch.
struct MenuCall {
    bool enabled;
    bool showGuidePanel;
    bool keepBoard;
    bool operator==(const MenuCall&) const = default;
};

inline void PrintTo(const MenuCall& c, std::ostream* os)
{
    *os << "{" << c.enabled << "," << c.showGuidePanel << "," << c.keepBoard << "}";
}

// Deletes every screen left open. A screen takes its own windows (a sheet's preview) with it: each goes
// once, while it is still there.
inline void Screens_DeleteAll()
{
    QList<QPointer<QWidget>> screens;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Screen*>(w))
            screens << w;
    for (const QPointer<QWidget>& w : screens)
        delete w.data();
}

class PaperSelTest : public ResultTest
{
protected:
    // The screens this test opens by id, in a registry of its own.
    ScreenRegistry screens;

    void SetUp() override
    {
        ResultTest::SetUp();
        // The chooser reads eHoteki.ini, passwords included: never from the user's own keychain.
        settings::keychainService() =
            QStringLiteral("LumestaTest-") + QUuid::createUuid().toString(QUuid::Id128);
        forms::registerScreens(screens);
        certificate::registerScreens(screens);
        host.menuEnable = [this](bool enabled, bool& showGuidePanel, bool keepBoard) {
            menuCalls.push_back({enabled, showGuidePanel, keepBoard});
        };
        writeEHotekiIni(0, QStringLiteral("https://login.hoteki.example.jp/"));
    }
    void TearDown() override
    {
        Screens_DeleteAll();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Screen_Unregister(screens, ScreenId::OCRPaperSelForm);
        Screen_Unregister(screens, ScreenId::eHotekiCheckForm);
        settings::keychainService() = QStringLiteral("Lumesta");
        ResultTest::TearDown();
    }

    // eHoteki.ini of the database folder (CP932, CR LF); the service's folders are its default ones,
    // taken over by the fixture's folders once the file is loaded.
    void writeEHotekiIni(int issuerOtherPc, const QString& url)
    {
        const QString text = QStringLiteral("[電子保適]\r\n運用=2\r\n交付者別PC確認=%1\r\nURL=%2\r\n"
                                            "事業場ID=K1234\r\n")
                                 .arg(issuerOtherPc)
                                 .arg(url);
        writeFile(dbDir + QStringLiteral("/eHoteki/eHoteki.ini"), cp932::encode(text));
        settings::eHotekiIni_Read();
        folders = certificate::ResultFolders_Current();
    }
    // PRTINIT.ini [印字条件4] 委任状 and 依頼書 as loaded.
    static void attorneyFlags(int powerOfAttorney, int requestForm)
    {
        auto& c4 = settings::prtIni().cond4.I;
        c4[settings::prtinit::c4::kPowerOfAttorney] = powerOfAttorney;
        c4[settings::prtinit::c4::kRequestForm] = requestForm;
    }

    // Opens the chooser as its openers do: by its id, handed the list it offers and the vehicle.
    void open(int formMode)
    {
        form = qobject_cast<forms::OCRPaperSelForm*>(Screen_Create<ScreenId::OCRPaperSelForm>(
            screens, VehicleOpenIn<PaperList>{PaperList(formMode), VehicleRef{kVehicle}}, host));
        ASSERT_TRUE(form);
        form->openUrl = [this](const QString& url) {
            opened << url;
            return desktopOpens;
        };
        form->show();
        form->load();
        settle();
    }
    // Lets the deferred steps (placing, focus, the screen opened after the chooser) run.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Chooses an option and presses a button (0 確定, 1 中断) as the user does.
    void choose(int option, int button = 0)
    {
        form->SSOption1[size_t(option)]->click();
        form->SSCommand1[size_t(button)]->click();
        settle();
    }
    // A screen of that name open outside the chooser.
    static Screen* openScreen(const QString& formName)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<Screen*>(w); s && s->formName() == formName && s->isVisible())
                return s;
        return nullptr;
    }
    // The captions of the options shown, in order.
    QStringList shownCaptions() const
    {
        QStringList out;
        for (QRadioButton* o : form->SSOption1)
            if (!o->isHidden())
                out << o->text();
        return out;
    }

    QPointer<forms::OCRPaperSelForm> form;
    QStringList opened;       // the pages handed to the desktop
    bool desktopOpens = true; // whether the desktop had a program for them
    std::vector<MenuCall> menuCalls;
    // The main window's ports as the chooser is handed them: its menu switch recorded.
    ScreenHostPorts host;
};

} // namespace lm::test
