/*
 * Builds the entry screen for a work-instruction sheet, fills it from the loaded job and passes
 * the edited values on to be saved, printed or previewed. The constructor creates the controls,
 * Form_Load resets the state, and the first Form_Activate that gets through loads the job and
 * shows its values. Later edits make a round trip: inputs() reads the controls into a SijiInputs,
 * a Siji_ function applies its rule to it, and showInputs() writes the result back. firstActivate_
 * keeps the handlers quiet until loading is done, filling_ while showInputs() is writing.
 */
#include "reports/instruction/ui/SijiprtForm.h"

#include "base/messages.h"
#include "base/run_state.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/Preview.h"
#include "lmstool/ui/form_dropdowns.h"
#include "recordbook/fuel_defaults.h"
#include "recordbook/ui/book_widgets.h"
#include "recordbook/ui/screen_return.h"
#include "reports/instruction/siji_flow.h"
#include "reports/instruction/siji_items.h"
#include "reports/instruction/siji_load.h"
#include "reports/instruction/siji_print.h"
#include "service/screens/skr_load.h"
#include "settings/sysinit_settings.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::reports
{

namespace
{

// The position is the button index that SSCommand1_Click switches on, so the order must match its
// cases.
const char* const kSijiCaptions[4] = {" 印字", " 中断", " ﾌﾟﾚﾋﾞｭｰ", "初期値として登録"};

QGroupBox* frame(const QString& caption, QWidget* content)
{
    auto* box = new QGroupBox(caption);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(6, 2, 6, 2);
    // Without content the box keeps an empty row; build() fetches that row through layout() to
    // fill the tank frame itself.
    if (content)
        row->addWidget(content);
    return box;
}

QLabel* sijiPanel()
{
    auto* l = new QLabel;
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(160);
    return l;
}

// The lower bound is fixed at 0, so no field made here takes a negative value.
ImNumber* number(double upper, const QString& format)
{
    auto* n = new ImNumber;
    n->setRange(0, upper);
    n->setDisplayFormat(format);
    n->setInputDecimals(0);
    return n;
}

// An invalid date is handed over as an empty QVariant, which stands for a field without a date.
QVariant dateValue(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

// A value that does not convert reads as 0. The fields read this way end at 9 or 9999, well inside
// an int.
int intOf(const ImNumber* field)
{
    return int(field->Value().toDouble());
}

} // namespace

SijiprtForm::SijiprtForm(BoardSelectionPorts board)
    : SheetForm(ScreenId::SijiprtForm), board_(std::move(board))
{
    setWindowTitle(QStringLiteral("指示書印字"));
    build();
}

SijiprtForm::~SijiprtForm() = default;

void SijiprtForm::build()
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    // The loop variable is a reference to the pointer, so the assignment fills the array; the
    // frames below need both panels.
    for (QLabel*& p : SSPanel1)
        p = sijiPanel();
    SSFrame1[0] = frame(QStringLiteral("【 車両登録番号 】"), SSPanel1[0]);
    SSFrame1[1] = frame(QStringLiteral("【 受注番号 】"), SSPanel1[1]);
    auto* top = new QHBoxLayout;
    top->addWidget(SSFrame1[0]);
    top->addWidget(SSFrame1[1]);
    box->addLayout(top);

    SSFrame1[2] = new QGroupBox;
    auto* grid = new QGridLayout(SSFrame1[2]);
    const char16_t* dateCaptions[3] = {u"受付年月日", u"点検の年月日", u"有効期間満了日"};
    // Date i sits in frame 3 + i. Frame 5 is therefore the expiry date, whose title and enabled
    // state are set elsewhere by that index.
    for (int i = 0; i < 3; ++i) {
        imDate1[size_t(i)] = new ImDate;
        imDate1[size_t(i)]->setObjectName(QStringLiteral("imDate1_%1").arg(i));
        SSFrame1[size_t(3 + i)] = frame(QString::fromUtf16(dateCaptions[i]), imDate1[size_t(i)]);
        grid->addWidget(SSFrame1[size_t(3 + i)], 0, i);
    }
    ImNumber1 = number(9999999, QStringLiteral("######0"));
    ImNumber1->setObjectName(QStringLiteral("ImNumber1"));
    ImNumber1->setCaption(QStringLiteral("km"));
    SSFrame1[6] = frame(QStringLiteral("点検時の走行距離"), ImNumber1);
    grid->addWidget(SSFrame1[6], 1, 0);

    SSFrame1[7] = frame(QStringLiteral("燃料タンク"), nullptr);
    // The cast relies on frame() giving its box a QHBoxLayout.
    auto* tanks = static_cast<QHBoxLayout*>(SSFrame1[7]->layout());
    const char16_t* units[3] = {u"個", u"L", u"L"};
    for (int i = 0; i < 3; ++i) {
        // Index 0 is the tank count, at most 9; indexes 1 and 2 are capacities up to 9999.
        imNumber2[size_t(i)] =
            number(i == 0 ? 9 : 9999, i == 0 ? QStringLiteral("#0") : QStringLiteral("###0"));
        imNumber2[size_t(i)]->setObjectName(QStringLiteral("imNumber2_%1").arg(i));
        imNumber2[size_t(i)]->setCaption(QString::fromUtf16(units[i]));
        tanks->addWidget(imNumber2[size_t(i)]);
        connect(imNumber2[size_t(i)], &ImNumber::Change, this, [this, i] { imNumber2_Change(i); });
    }
    SSCheck1 = new QCheckBox(QStringLiteral("1個だけ"));
    SSCheck1->setObjectName(QStringLiteral("SSCheck1_1"));
    tanks->addWidget(SSCheck1);
    // Qt emits clicked for the user's action but not for setChecked(), so showInputs() does not
    // trigger this handler.
    connect(SSCheck1, &QCheckBox::clicked, this, [this] { SSCheck1_Click(); });
    // This button belongs to the tank row, and it is already in the array when CommandRow_Build
    // receives all four slots.
    SSCommand1[3] = new QPushButton(QString::fromUtf8(kSijiCaptions[3]));
    tanks->addWidget(SSCommand1[3]);
    grid->addWidget(SSFrame1[7], 1, 1, 1, 2);

    imText2 = new ImText;
    imText2->setObjectName(QStringLiteral("imText2"));
    imText2->setMaxLength(60);
    imText2->installEventFilter(this);
    SSFrame2 = frame(QStringLiteral("その他"), imText2);
    grid->addWidget(SSFrame2, 2, 0, 1, 3);
    box->addWidget(SSFrame1[2]);

    QHBoxLayout* buttons = recordbook::CommandRow_Build(SSCommand1.data(), 4, kSijiCaptions, 3, this,
                                                        [this](int i) { SSCommand1_Click(i); });
    SSCommand1[0]->setToolTip(QStringLiteral("作業指示書の印字を行ないます。"));
    SSCommand1[1]->setToolTip(QStringLiteral("作業指示書印字処理を中断します。"));
    SSCommand1[2]->setToolTip(QStringLiteral("作業指示書印刷プレビュー"));
    box->addLayout(buttons);
}

void SijiprtForm::Form_Load()
{
    Form_LockDropDowns(this);
    recordbook::CommandPictures_Set(SSCommand1.data());
    // A fresh job drops whatever an earlier load left; only the vehicle ID is known until
    // Form_Activate reads the rest.
    job_ = SijiJob{};
    job_.carId = bookCarId();
    firstActivate_ = true;
    notPrinted_ = true;
}

// Placement is repeated on each activation, the loading below only until it has succeeded once.
void SijiprtForm::Form_Activate()
{
    placeInArea(4);
    if (!firstActivate_ || closing_)
        return;
    // The preview has to exist before the commands work, because printOrPreview() dereferences it.
    makePreview();
    runState().WorkAbort = false;
    const SijiScreenSettings s = SijiScreenSettings::current();
    // Without a plate from the board, the vehicle ID is shown instead.
    job_.shownId = board_.plate().value_or(job_.carId);
    SSPanel1[0]->setText(job_.shownId);
    const settings::SysIniSettings& sys = settings::sysIni();
    SSFrame1[1]->setTitle(QStringLiteral("【 ") + sys.OrderNoTitleLong() + QStringLiteral(" 】"));
    SSFrame1[1]->setVisible(sys.OrderNoDigits() != 0);
    // Returning here leaves firstActivate_ true, so the buttons and change handlers stay inactive.
    if (applyOutcome(Siji_Load(job_, s, &SijiLayout_TellTwoColumns)))
        return;
    SSPanel1[1]->setText(job_.index.受注番号);
    SSFrame1[5]->setTitle(job_.expiryCaption);
    const SijiInputs in = Siji_InitialInputs(job_, s);
    // Keeps the count as loaded, before any edit, for Siji_OneTankClicked to work with.
    job_.tankCountOrg = in.tankCount;
    showInputs(in);
    // Read back from the controls after showInputs(), so it holds the values as the fields took
    // them.
    job_.shown = inputs();
    firstActivate_ = false;
    fitWindow();
    SSCommand1[0]->setFocus();
}

void SijiprtForm::showInputs(const SijiInputs& in)
{
    // Setting the tank count can fire its Change signal. Without this flag the handler would read
    // half-filled controls and write them back in the middle of the fill.
    filling_ = true;
    imDate1[0]->setValue(dateValue(in.reception));
    imDate1[1]->setValue(dateValue(in.inspection));
    imDate1[2]->setValue(dateValue(in.expiry));
    SSFrame1[5]->setEnabled(in.expiryEnabled);
    ImNumber1->setValue(in.mileage);
    SSFrame1[6]->setEnabled(in.mileageEnabled);
    imNumber2[0]->setValue(in.tankCount);
    imNumber2[1]->setValue(in.tankCap1);
    imNumber2[2]->setValue(in.tankCap2);
    SSCheck1->setChecked(in.oneTank);
    SSFrame1[7]->setEnabled(in.tanksEnabled);
    // The second capacity has its own switch inside the frame; it is usable only when both flags
    // are set.
    imNumber2[2]->setEnabled(in.tanksEnabled && in.tankCap2Enabled);
    imText2->setText(in.other);
    SSFrame2->setEnabled(in.otherEnabled);
    filling_ = false;
}

// isEnabled() is false for a control inside a disabled frame, so tankCap2Enabled comes back false
// whenever the tank frame is disabled.
SijiInputs SijiprtForm::inputs() const
{
    SijiInputs in;
    in.reception = imDate1[0]->date();
    in.inspection = imDate1[1]->date();
    in.expiry = imDate1[2]->date();
    in.expiryEnabled = SSFrame1[5]->isEnabled();
    in.mileage = ImNumber1->Value().toDouble();
    in.mileageEnabled = SSFrame1[6]->isEnabled();
    in.tankCount = intOf(imNumber2[0]);
    in.tankCap1 = intOf(imNumber2[1]);
    in.tankCap2 = intOf(imNumber2[2]);
    in.oneTank = SSCheck1->isChecked();
    in.tanksEnabled = SSFrame1[7]->isEnabled();
    in.tankCap2Enabled = imNumber2[2]->isEnabled();
    in.other = imText2->text();
    in.otherEnabled = SSFrame2->isEnabled();
    return in;
}

void SijiprtForm::imNumber2_Change(int index)
{
    // All three tank fields are connected to this slot, but only the count affects the others; a
    // changed capacity needs no rule.
    if (firstActivate_ || filling_ || index != 0)
        return;
    SijiInputs in = inputs();
    Siji_TankCountChanged(in, in.tankCount);
    showInputs(in);
}

void SijiprtForm::SSCheck1_Click()
{
    if (firstActivate_ || filling_)
        return;
    SijiInputs in = inputs();
    Siji_OneTankClicked(in, SSCheck1->isChecked(), job_.tankCountOrg);
    showInputs(in);
}

void SijiprtForm::imText2_GotFocus()
{
    SijiInputs in = inputs();
    Siji_OtherEntered(in);
    // The text is written only when the rule changed it, so merely entering the field leaves it
    // alone.
    if (in.other != imText2->text())
        imText2->setText(in.other);
}

bool SijiprtForm::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the event first, so the text is adjusted before the field handles its own
    // focus-in. The base class result then decides whether the event goes on.
    if (watched == imText2 && event->type() == QEvent::FocusIn)
        imText2_GotFocus();
    return Screen::eventFilter(watched, event);
}

void SijiprtForm::SSCommand1_Click(int index)
{
    if (firstActivate_ || closing_)
        return;
    switch (index) {
    case 0:
    case 2:
        printOrPreview(index);
        break;
    case 1:
        closeScreen();
        break;
    case 3: {
        // Takes the values now in the controls, saved or not; this stores tank defaults and
        // neither stores nor prints the job.
        const SijiInputs in = inputs();
        recordbook::FuelTank_SaveDefaults(in.tankCount, in.tankCap1, in.tankCap2, in.oneTank);
        break;
    }
    default:
        break;
    }
}

void SijiprtForm::printOrPreview(int index)
{
    const SijiPreviewPorts ports{[this] { recordbook::BookPreview_Show(*preview(), 2300); },
                                 [this] { preview()->Close(); }, preview()};
    const SijiPrintFinish out = SijiFlow_Print(job_, inputs(), index, ports);
    // Set before applyOutcome(), which may close the screen, because Form_Unload reads the flag to
    // choose the way back. A later preview or failed print does not set it again.
    if (out.printed)
        notPrinted_ = false;
    applyOutcome(out.outcome);
}

void SijiprtForm::Form_Unload(int& cancel)
{
    (void)cancel;
    hideForUnload();
    recordbook::UnloadRoute route;
    if (fromSheet_) {
        // Opened from the maintenance record sheet: back to it when nothing was printed, else it closes too.
        route.opener = ScreenId::SeibiForm;
        route.openerEnd = notPrinted_ ? ScreenEnd::Stay : ScreenEnd::Close;
        route.menusBack = !notPrinted_;
        route.focusTab = notPrinted_;
    }
    recordbook::UnloadRoute_Apply(this, route);
}

} // namespace lm::reports
