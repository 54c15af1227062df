#include "forms/ui/OCRPaperSelForm.h"

#include "base/files.h"
#include "base/run_state.h"
#include "controls/button_focus.h"
#include "forms/attorney/ui/IninPrtForm.h"
#include "forms/ocr/ui/OcrSheetForm.h"
#include "forms/ocr_light/ui/ocr_light.h"
#include "print/ocr_upload.h"
#include "print/screen_picture.h"
#include "settings/ehoteki_settings.h"
#include "settings/paths.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

namespace lm::forms
{

namespace
{

using print::kTwipsPerPixel;

// The chooser as designed (twips), with all five options shown.
struct Rect {
    int left, top, width, height;
};
constexpr int kFormWidth = 4800;
constexpr int kFormHeight = 4020;
constexpr Rect kLabel{240, 120, 4320, 300};
constexpr Rect kFrame{240, 480, 4320, 2640};
constexpr int kOptionLeft = 240, kOptionTop = 240, kOptionWidth = 3840, kOptionHeight = 360;
constexpr std::array<Rect, 2> kButtons{{{480, 3240, 1680, 600}, {2640, 3240, 1680, 600}}};

QRect paperPixels(const Rect& r)
{
    return QRect(r.left / kTwipsPerPixel, r.top / kTwipsPerPixel, r.width / kTwipsPerPixel,
                 r.height / kTwipsPerPixel);
}

} // namespace

OCRPaperSelForm::OCRPaperSelForm() : Screen(ScreenId::OCRPaperSelForm)
{
    setFixedSize(kFormWidth / kTwipsPerPixel, kFormHeight / kTwipsPerPixel);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(paperPixels(kLabel));
    SSFrame1 = new QGroupBox(this);
    SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
    SSFrame1->setGeometry(paperPixels(kFrame));
    for (int i = 0; i < kPaperOptions; ++i) {
        auto* o = new QRadioButton(SSFrame1);
        o->setObjectName(QStringLiteral("SSOption1_%1").arg(i));
        o->setGeometry(
            paperPixels({kOptionLeft, kOptionTop + i * kOptionStepTwips, kOptionWidth, kOptionHeight}));
        o->installEventFilter(this);
        SSOption1[size_t(i)] = o;
    }
    const char16_t* captions[2] = {u"確定", u" 中断"};
    const char16_t* tips[2] = {u"選択された継続検査申請書の印字処理を行ないます。",
                               u"継続検査申請書用紙フォーム選択処理を中断します。"};
    auto* focusColour = new ButtonFocusColour(this);
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(captions[i]), this);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        b->setToolTip(QString::fromUtf16(tips[i]));
        b->setGeometry(paperPixels(kButtons[size_t(i)]));
        // Enter presses the focused button (Enter in an option brings the focus to 確定).
        b->setAutoDefault(true);
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
        focusColour->watch(b);
        SSCommand1[size_t(i)] = b;
    }
}

void OCRPaperSelForm::Form_Load()
{
    formMode_ = int(open_.mode);
    const QString stop = Picture_Path(settings::paths().BmpDir, QStringLiteral("中断.gif"));
    if (!stop.isEmpty())
        SSCommand1[1]->setIcon(QIcon(stop));
    // The online menu works on eHoteki.ini as it is now (the service's settings may have been edited).
    if (formMode_ == kOnlineMenuMode)
        settings::eHotekiIni_Read();
    settings_ = PaperSettings::current();
    applyPlan(PaperPlan_Make(formMode_, settings_));
    QTimer::singleShot(0, this, [this] { settleWindow(); });
}

void OCRPaperSelForm::applyPlan(const PaperPlan& plan)
{
    setWindowTitle(plan.caption);
    Label1->setText(plan.label);
    SSOption1[0]->setChecked(true);
    for (int i = 0; i < kPaperOptions; ++i) {
        const PaperOption& o = plan.options[size_t(i)];
        QRadioButton* b = SSOption1[size_t(i)];
        b->setText(o.caption);
        b->setVisible(o.visible());
        b->setEnabled(o.enabled);
    }
    // Each hidden option gives its height back: the frame, the buttons and the form move up together.
    const int shrink = plan.hiddenCount() * kOptionStepTwips / kTwipsPerPixel;
    SSFrame1->resize(SSFrame1->width(), paperPixels(kFrame).height() - shrink);
    for (int i = 0; i < 2; ++i)
        SSCommand1[size_t(i)]->move(paperPixels(kButtons[size_t(i)]).left(),
                                    paperPixels(kButtons[size_t(i)]).top() - shrink);
    setFixedSize(kFormWidth / kTwipsPerPixel, kFormHeight / kTwipsPerPixel - shrink);
    focusOption_ = plan.focusOption();
    if (focusOption_ >= 0)
        SSOption1[size_t(focusOption_)]->setFocus();
}

void OCRPaperSelForm::settleWindow()
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // The work-area window keeps its borders around the shrunk form.
        const QSize borders = frame->size() - frame->contentsRect().size();
        frame->resize(size() + borders);
        placeInArea(4);
    }
    if (focusOption_ >= 0)
        SSOption1[size_t(focusOption_)]->setFocus();
}

int OCRPaperSelForm::selectedOption() const
{
    for (int i = 0; i < kPaperOptions; ++i)
        if (SSOption1[size_t(i)]->isChecked())
            return i;
    return -1;
}

bool OCRPaperSelForm::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in an option goes on to 確定.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            std::find(SSOption1.begin(), SSOption1.end(), watched) != SSOption1.end()) {
            SSCommand1[0]->setFocus();
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

void OCRPaperSelForm::SSCommand1_Click(int index)
{
    applyOutcome(PaperChooser_Command(index, PaperChoice));
}

void OCRPaperSelForm::Form_Unload(int& cancel)
{
    (void)cancel;
    // The chooser goes before its choice runs (the upload run's messages stand alone).
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->hide();
    hide();
    const PaperExit exit = PaperExit_Plan(formMode_, PaperChoice, selectedOption(), settings_);
    bool pageAllowed = true;
    if (exit.makeUploadFiles)
        pageAllowed = print::OcrUpload_MakeFiles();
    if (exit.openServicePage && pageAllowed)
        ServicePage_Open(settings_.serviceUrl, openUrl);
    if (exit.restoreMenus) {
        showGuidePanel = true;
        keepBoard = false;
        return;
    }
    // The chosen screen opens in the chooser's list and disables the menus again when it loads.
    // Until then the board stays hidden where it is: closed, it would be loaded again (with its notices)
    // under the screen that is about to open.
    showGuidePanel = false;
    keepBoard = true;
    openAfterClose(*exit.openForm);
}

// The paper's screen on the chooser's vehicle; the power of attorney takes the chooser's list.
ScreenOpening OCRPaperSelForm::openingOf(ScreenId screen) const
{
    const BoardHandOff onVehicle{.vehicle = open_.vehicle};
    if (screen == ScreenId::IninPrtForm)
        return Screen_HandedOff(Screen_Opening<ScreenId::IninPrtForm>({open_.mode}), onVehicle);
    return Screen_OpeningFor(screen, onVehicle);
}

void OCRPaperSelForm::openAfterClose(ScreenId screen)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    QMdiArea* area = frame ? frame->mdiArea() : nullptr;
    QPointer<QWidget> anchor = area ? area->viewport() : nullptr;
    QObject* context = anchor ? static_cast<QObject*>(anchor.data()) : qApp;
    QTimer::singleShot(0, context, [anchor, opening = openingOf(screen), host = host()] {
        if (Screen_OpenBeside(anchor, opening, host))
            return;
        // A screen this version does not have is reported by the registry; then the
        // board comes back as after 中断.
        bool showPanel = true;
        host.Menu_Enable(true, showPanel, false);
    });
}

} // namespace lm::forms
