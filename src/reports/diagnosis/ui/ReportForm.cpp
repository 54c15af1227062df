/*
 * Builds the controls of the print screen, fills them from one job and passes what the user typed
 * to the print or the preview. The constructor builds everything; Form_Load picks the layout and
 * paper; the first Form_Activate loads the job and fills the boxes. Until that has succeeded
 * first_ stays true, and the command buttons and judgement clicks do nothing. Both outputs take
 * their sheet from sheetShown, which reads the controls rather than the loaded records, so an edit
 * reaches the paper without a reload. job_ is the state shared by all these steps.
 */
#include "reports/diagnosis/ui/ReportForm.h"

#include "base/files.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/Preview.h"
#include "controls/value_entry.h"
#include "lmstool/ui/form_dropdowns.h"
#include "platform/env/prompter.h"
#include "print/layout_file.h"
#include "recordbook/ui/book_widgets.h"
#include "recordbook/ui/screen_return.h"
#include "reports/diagnosis/sindan_flow.h"
#include "service/screens/skr_load.h"
#include "service/screens/ui/skr_widgets.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/wear_limits.h"
#include "store/master_paths.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::reports
{

namespace
{

const QString kTitle = QStringLiteral("愛車診断書印字");
const char* const kCaptions[3] = {" 印字", " 中断", " ﾌﾟﾚﾋﾞｭｰ"};
// Named in the message for a refused value. The order is that of imNumber2 and of the wear arrays:
// 0 to 3 are the tyres, 4 to 7 the pads, each as front left, front right, rear left, rear right.
const char16_t* const kWearTags[8] = {u"前輪の左ﾀｲﾔの残溝",           u"前輪の右ﾀｲﾔの残溝",
                                      u"後輪の左ﾀｲﾔの残溝",           u"後輪の右ﾀｲﾔの残溝",
                                      u"前輪の左ﾊﾟｯﾄﾞ/ﾗｲﾝｲﾝｸﾞの残厚", u"前輪の右ﾊﾟｯﾄﾞ/ﾗｲﾝｲﾝｸﾞの残厚",
                                      u"後輪の左ﾊﾟｯﾄﾞ/ﾗｲﾝｲﾝｸﾞの残厚", u"後輪の右ﾊﾟｯﾄﾞ/ﾗｲﾝｲﾝｸﾞの残厚"};

QLabel* panel(int minWidth = 90)
{
    auto* l = new QLabel;
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(minWidth);
    return l;
}

QLabel* caption(const char16_t* text)
{
    return new QLabel(QString::fromUtf16(text));
}

} // namespace

ReportForm::ReportForm(BoardSelectionPorts board) : SheetForm(ScreenId::ReportForm), board_(std::move(board))
{
    setWindowTitle(kTitle);
    build();
}

ReportForm::~ReportForm() = default;

QWidget* ReportForm::buildHeader()
{
    SSFrame1[0] = new QGroupBox;
    auto* g = new QGridLayout(SSFrame1[0]);
    g->setVerticalSpacing(2);
    for (int i = 0; i < 11; ++i) {
        // Panels 2 and 3 hold the two address lines. Their minimum of 240 is also the least width
        // that the address fitting in fillScreen and SSOption1_Click counts with, so the numbers
        // have to change together.
        SSPanel1[size_t(i)] = panel(i == 2 || i == 3 ? 240 : 90);
        SSPanel1[size_t(i)]->setObjectName(QStringLiteral("SSPanel1_%1").arg(i));
    }
    const char16_t* phones[4] = {u"（自宅）", u"（勤務先）", u"FAX", u"Eﾒｰﾙ"};
    for (int i = 0; i < 4; ++i) {
        imText1[size_t(i)] = new ImText;
        imText1[size_t(i)]->setObjectName(QStringLiteral("imText1_%1").arg(i));
        // 自宅, 勤務先 and FAX are phone numbers, the last a mail address.
        ValueEntry_Guard(imText1[size_t(i)], i < 3 ? ValueKind::Phone : ValueKind::MailAddress,
                         QString::fromUtf16(phones[i]));
    }
    ImNumber1 = new ImNumber;
    ImNumber1->setObjectName(QStringLiteral("ImNumber1"));
    // A first range only: eventFilter sets a narrower one each time the box takes the focus.
    ImNumber1->setRange(0, 9999999);
    ImNumber1->setDisplayFormat(QStringLiteral("######0"));
    ImNumber1->setInputDecimals(0);
    ImNumber1->setCaption(QStringLiteral("㎞"));
    g->addWidget(caption(u"受付"), 0, 0);
    g->addWidget(SSPanel1[0], 0, 1);
    g->addWidget(caption(u"お客様名"), 0, 2);
    g->addWidget(SSPanel1[1], 0, 3, 1, 3);
    g->addWidget(caption(u"受注番号"), 0, 6);
    g->addWidget(SSPanel1[4], 0, 7);
    g->addWidget(caption(u"住所"), 1, 0);
    g->addWidget(SSPanel1[2], 1, 1, 1, 3);
    g->addWidget(SSPanel1[3], 1, 4, 1, 4);
    g->addWidget(caption(u"お電話"), 2, 0);
    // The phone row: caption and box side by side.
    auto* phoneRow = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        phoneRow->addWidget(caption(phones[i]));
        phoneRow->addWidget(imText1[size_t(i)]);
    }
    g->addLayout(phoneRow, 2, 1, 1, 7);
    g->addWidget(caption(u"登録No."), 3, 0);
    g->addWidget(SSPanel1[5], 3, 1);
    g->addWidget(caption(u"車名"), 3, 2);
    g->addWidget(SSPanel1[6], 3, 3);
    g->addWidget(caption(u"型式"), 3, 4);
    g->addWidget(SSPanel1[7], 3, 5);
    g->addWidget(caption(u"車台番号"), 3, 6);
    g->addWidget(SSPanel1[10], 3, 7);
    g->addWidget(caption(u"初度登録"), 4, 0);
    g->addWidget(SSPanel1[8], 4, 1);
    g->addWidget(caption(u"総走行距離"), 4, 2);
    g->addWidget(SSPanel1[9], 4, 3);
    g->addWidget(caption(u"年間平均走行距離"), 4, 4);
    g->addWidget(ImNumber1, 4, 5);
    return SSFrame1[0];
}

void ReportForm::build()
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    box->addWidget(buildHeader());
    judges = new service::SkrJudgeFrame(QStringLiteral("検査機器による検査項目"));
    SSFrame1[1] = judges;
    box->addWidget(judges);
    connect(judges, &service::SkrJudgeFrame::clicked, this, &ReportForm::SSPanel3_Click);

    auto* wear = new QHBoxLayout;
    SSFrame1[2] = new QGroupBox(QStringLiteral("ライニング、パッドの厚さ"));
    SSFrame1[3] = new QGroupBox(QStringLiteral("タイヤの溝の深さ"));
    for (int f = 0; f < 2; ++f) {
        auto* g = new QGridLayout(SSFrame1[size_t(2 + f)]);
        g->addWidget(caption(u"右"), 0, 1);
        g->addWidget(caption(u"左"), 0, 2);
        g->addWidget(caption(u"前輪"), 1, 0);
        g->addWidget(caption(u"後輪"), 2, 0);
        for (int k = 0; k < 4; ++k) {
            // The pads' group is built first but holds boxes 4 to 7; the tyres' group holds 0 to
            // 3. With f 0 and k 1 the box is 5, the right front pad, and it goes to row 1, column
            // 1, under the caption 右.
            const int i = f == 0 ? 4 + k : k;
            auto* n = new ImNumber;
            n->setObjectName(QStringLiteral("imNumber2_%1").arg(i));
            n->setRange(0, settings::kWearMeasureMaxMm);
            n->setDisplayFormat(QStringLiteral("#0.0"));
            n->setInputDecimals(1);
            n->setCaption(QStringLiteral("mm"));
            // Kept on the box so that the range handler below can name the measuring point.
            n->setProperty("tag", QString::fromUtf16(kWearTags[i]));
            imNumber2[size_t(i)] = n;
            // Left and right of the front (k 0, 1) and rear (k 2, 3) axle.
            g->addWidget(n, 1 + k / 2, k % 2 == 0 ? 2 : 1);
            connect(n, &ImNumber::InvalidRange, this, [this, n](double typed) {
                rangeMessage(n, typed, n->property("tag").toString(), false);
            });
            // Needed for the Enter key, which eventFilter handles for box 2; the other boxes pass
            // through it unchanged.
            n->installEventFilter(this);
        }
        wear->addWidget(SSFrame1[size_t(2 + f)]);
    }
    box->addLayout(wear);

    SSFrame1[4] = new QGroupBox(QStringLiteral("メカニック名"));
    auto* mech = new QHBoxLayout(SSFrame1[4]);
    for (int i = 0; i < 3; ++i) {
        CSComboBox1[size_t(i)] = new CSComboBox;
        CSComboBox1[size_t(i)]->setObjectName(QStringLiteral("CSComboBox1_%1").arg(i));
        mech->addWidget(CSComboBox1[size_t(i)]);
        connect(CSComboBox1[size_t(i)], &CSComboBox::Change, this, [this, i] { CSComboBox1_Change(i); });
    }
    SSFrame1[5] = new QGroupBox(QStringLiteral("お客様の名前と住所"));
    auto* names = new QHBoxLayout(SSFrame1[5]);
    SSOption1[0] = new QRadioButton(QStringLiteral("依頼者"));
    SSOption1[1] = new QRadioButton(QStringLiteral("使用者"));
    SSOption1[0]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        names->addWidget(SSOption1[size_t(i)]);
        // clicked is not emitted by setChecked, so the preset choice above does not run
        // SSOption1_Click before a job exists.
        connect(SSOption1[size_t(i)], &QRadioButton::clicked, this, [this, i] { SSOption1_Click(i); });
    }
    auto* options = new QHBoxLayout;
    options->addWidget(SSFrame1[4]);
    options->addWidget(SSFrame1[5]);
    box->addLayout(options);
    // Both groups start hidden; Form_Activate shows them in VintraMode 2 only.
    SSFrame1[4]->hide();
    SSFrame1[5]->hide();

    QHBoxLayout* buttons = recordbook::CommandRow_Build(SSCommand1.data(), 3, kCaptions, -1, this,
                                                        [this](int i) { SSCommand1_Click(i); });
    SSCommand1[0]->setToolTip(QStringLiteral("愛車診断書の印字を行ないます。"));
    SSCommand1[1]->setToolTip(QStringLiteral("愛車診断書印字処理を中断します。"));
    SSCommand1[2]->setToolTip(QStringLiteral("愛車診断書印刷プレビュー"));
    SSCommand1[1]->installEventFilter(this);
    box->addLayout(buttons);

    connect(ImNumber1, &ImNumber::InvalidRange, this, [this](double typed) {
        rangeMessage(ImNumber1, typed, QStringLiteral("年間平均走行距離"), true);
    });
    ImNumber1->installEventFilter(this);
}

// Runs after prepare, whose vehicle supplies the job's car ID, and before Form_Activate, which
// relies on the layout name set here.
void ReportForm::Form_Load()
{
    Form_LockDropDowns(this);
    recordbook::CommandPictures_Set(SSCommand1.data());
    const settings::PrtIniSettings& p = settings::prtIni();
    Sindan_LayoutOf(p.DiagnosisLayout(), job_.layout, job_.paper);
    const QString bmp = settings::paths().BmpDir;
    // The preview is offered only when the picture of the paper is found in the BmpDir folder, and
    // not at all in VintraMode 1.
    SSCommand1[2]->setVisible(Sindan_PaperPictureFound(bmp, job_.paper) && p.VintraMode() != 1);
    // Mode 2 only hides the pad and tyre boxes. They are still filled, and boxes() still reads
    // them.
    if (p.VintraMode() == 2) {
        SSFrame1[2]->hide();
        SSFrame1[3]->hide();
    }
    job_.carId = vehicle_.id;
    first_ = true;
}

// Does its work on the first activation; later ones only place the window. Each early return
// leaves first_ true, so a screen whose load was stopped never becomes ready().
void ReportForm::Form_Activate()
{
    placeInArea(4);
    if (!first_ || closing_)
        return;
    makePreview();
    runState().WorkAbort = false;
    cancelDown_ = false;
    // Checked before the job is loaded, so a refused layout name closes the screen without a load.
    if (!Sindan_LayoutNameSafe(job_.layout)) {
        closeScreen();
        return;
    }
    if (applyOutcome(Sindan_Load(job_)))
        return;
    fillScreen();
    if (!Sindan_LayoutLoaded(job_.layout)) {
        closeScreen();
        return;
    }
    if (settings::prtIni().VintraMode() == 2) {
        int index = 0;
        // The mechanic boxes depend on the layout having their item, so this comes after the
        // layout check above. The choice between 依頼者 and 使用者 appears in mode 2 either way.
        if (print::Layout_FindItem(QStringLiteral("メカニック名"), index)) {
            QStringList names;
            if (applyOutcome(Sindan_Mechanics(names)))
                return;
            for (CSComboBox* c : CSComboBox1) {
                c->addItems(names);
                c->addItem(QStringLiteral("手書き"));
                // Leaves the box without a choice; otherwise the first name added could stand as
                // selected.
                c->setCurrentIndex(-1);
            }
            SSFrame1[4]->show();
        }
        SSFrame1[5]->show();
    }
    // From here on the command buttons respond, and the judgement panels too if the job has no
    // line link.
    first_ = false;
    fitWindow();
    (imText1[0]->text().isEmpty() ? imText1[0] : imText1[1])->setFocus();
}

void ReportForm::fillScreen()
{
    // The plate as the board shows it is preferred; without one the car ID of the job stands in.
    const QString plate = board_.plate().value_or(job_.carId);
    QLabel* address = SSPanel1[2];
    // Measures in the font of the address label. The width counts as at least 240, so a text 200
    // wide fits even while the label is still only 100 wide.
    const auto fits = [address](const QString& text) {
        return address->fontMetrics().horizontalAdvance(text) <= std::max(address->width(), 240);
    };
    const SindanHeader h = Sindan_Header(job_, plate, true, fits);
    service::VehicleHeader_Show(h, SSPanel1.data());
    SSPanel1[0]->setText(h.reception);
    SSPanel1[5]->setText(h.plate);
    SSPanel1[9]->setText(h.totalKm);
    imText1[0]->setText(h.phone);
    imText1[3]->setText(h.mail);
    SSPanel1[10]->setText(job_.vehicle.車台番号);
    // Without an average the box shows 0 and yearAvgKm_ is left as it was, initially 0.
    // eventFilter uses that 0 to choose the upper limit of the box.
    const std::optional<int> avg = Sindan_AverageShown(job_);
    if (avg)
        yearAvgKm_ = *avg;
    ImNumber1->setValue(avg ? double(*avg) : 0.0);
    Sindan_Display(job_);
    judges->showJudges(job_.labels, job_.noLineLink);
    const std::array<double, 8> wear = Sindan_Wear(job_.kensa);
    for (int i = 0; i < 8; ++i)
        imNumber2[size_t(i)]->setValue(wear[size_t(i)]);
    // Read back from the boxes rather than copied from the loaded values, so job_.shown has the
    // same form and rounding as the inputs printOrPreview passes later. It must follow the filling
    // of every box that boxes() reads.
    job_.shown = boxes();
    Sindan_DoubleTyreNotice(job_.kensa);
}

// Takes only the home phone and the mail address of the four text boxes. The work phone and fax
// reach the sheet through sheetShown, but are not part of these inputs.
SindanInputs ReportForm::boxes() const
{
    SindanInputs in;
    for (int i = 0; i < 8; ++i)
        in.wear[size_t(i)] = imNumber2[size_t(i)]->Value().toDouble();
    in.phone = imText1[0]->text();
    in.mail = imText1[3]->text();
    return in;
}

// Shared by the wear boxes and the annual distance. The refusal returns the value to put back, and
// the focus returns to the box so that the user can type again.
void ReportForm::rangeMessage(ImNumber* box, double typed, const QString& tag, bool annual)
{
    // While the mouse button is held on 中断 no message appears, so it does not get in the way of
    // leaving the screen.
    if (cancelDown_)
        return;
    box->setValue(Sindan_RangeRefused(typed, box->MinValue(), box->MaxValue(), tag, annual));
    box->setFocus();
}

bool ReportForm::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    // Only notes the state of the button; the event still goes on below, so the click itself works
    // as usual.
    if (watched == SSCommand1[1] && (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease)) {
        cancelDown_ = t == QEvent::MouseButtonPress;
    } else if (watched == ImNumber1 && t == QEvent::FocusIn) {
        // With a known average the limit is the first stored distance: at 45000 km nothing above
        // 45000 is accepted. With an average of 0 the limit is 999999.
        ImNumber1->setRange(0, yearAvgKm_ != 0 ? double(job_.vehicle.走行距離[0]) : 999999.0);
    } else if (t == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == ImNumber1) {
                SSCommand1[0]->setFocus();
                return true;
            }
            // Right stands before left on the screen, so the left rear tyre is the last box of its
            // group and box 5, the right front pad, the first of the other. Returning true keeps
            // the key from the box.
            if (watched == imNumber2[2]) {
                imNumber2[5]->setFocus();
                return true;
            }
        }
    }
    return Screen::eventFilter(watched, event);
}

void ReportForm::SSPanel3_Click(int index)
{
    // Judgements can be changed by hand only when the job has no line link. A click before the
    // load has finished is dropped, as job_ is not filled yet.
    if (first_ || !job_.noLineLink)
        return;
    Sindan_JudgeClicked(job_, index);
    judges->showJudges(job_.labels, true);
}

// Index 0 is 依頼者, 1 is 使用者. The result goes into a temporary header, from which only the name and
// the two address lines are shown; the other panels keep their text.
void ReportForm::SSOption1_Click(int index)
{
    QLabel* address = SSPanel1[2];
    SindanHeader h;
    Sindan_NameAddress(
        job_, index == 0,
        [address](const QString& text) {
            return address->fontMetrics().horizontalAdvance(text) <= std::max(address->width(), 240);
        },
        h);
    SSPanel1[1]->setText(h.name);
    SSPanel1[2]->setText(h.address1);
    SSPanel1[3]->setText(h.address2);
}

void ReportForm::CSComboBox1_Change(int index)
{
    CSComboBox* box = CSComboBox1[size_t(index)];
    // This entry is a command, not a name: choosing it empties the box for typing. The signals are
    // blocked because both calls change the box and could enter this handler again.
    if (box->currentText() == QStringLiteral("手書き")) {
        const QSignalBlocker block(box);
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
    std::array<QString, 3> names;
    for (int i = 0; i < 3; ++i)
        names[size_t(i)] = CSComboBox1[size_t(i)]->currentText();
    // The tags are worked out from all three names together, so a change in one box sets the tags
    // of all of them again.
    const std::array<QString, 3> tags = Sindan_MechanicTags(names);
    for (int i = 0; i < 3; ++i)
        CSComboBox1[size_t(i)]->setTag(tags[size_t(i)]);
}

void ReportForm::SSCommand1_Click(int index)
{
    if (first_ || closing_)
        return;
    // Handled before the check of the phone and mail boxes, so an incomplete entry cannot keep the
    // user on the screen.
    if (index == 1) {
        closeScreen();
        return;
    }
    // A phone or mail address left incomplete is said under its box; nothing is printed or saved.
    if (index == 0 && ValueEntry_RefuseUnwhole(this))
        return;
    // The check above applies to printing alone; a preview opens with an incomplete number as
    // well.
    if (index == 0 || index == 2)
        printOrPreview(index);
}

void ReportForm::printOrPreview(int index)
{
    const SindanInputs in = boxes();
    if (index == 0) {
        // The flow asks for the sheet through this callback at its own point of the run. The
        // callback holds `in` by reference, so it has to be called before this function returns.
        applyOutcome(SindanFlow_Print(job_, in, [this, &in] { return sheetShown(in); }));
        return;
    }
    // The window gets its size and zoom and is shown before the flow draws on it.
    preview()->PreviewType = 1;
    preview()->setFormWidth(14080);
    preview()->setFormHeight(10400);
    preview()->setZoom(settings::prtIni().VintraMode() == 2 ? 92 : 80);
    preview()->show();
    preview()->raise();
    applyOutcome(SindanFlow_Preview(sheetShown(in), *preview()));
}

// Starts from the settings in memory and replaces the screen's part with the contents of the
// controls. It changes neither the job nor the boxes, so it can be called repeatedly.
SindanSheet ReportForm::sheetShown(const SindanInputs& in) const
{
    SindanSheet sheet = SindanSheet::current(job_);
    // The sheet prints the values as the boxes show them, stored or not.
    for (int i = 0; i < 8; ++i)
        sheet.wear[size_t(i)] = in.wear[size_t(i)];
    sheet.phones = {imText1[0]->text(), imText1[1]->text(), imText1[2]->text()};
    sheet.plate = SSPanel1[5]->text();
    sheet.carName = SSPanel1[6]->text();
    sheet.model = SSPanel1[7]->text();
    sheet.totalKm = SSPanel1[9]->text();
    sheet.chassis = SSPanel1[10]->text();
    sheet.annual = ImNumber1->Value().toDouble();
    sheet.annualFormat = ImNumber1->DisplayFormat();
    sheet.requester = SSOption1[0]->isChecked();
    // isVisible is true only while the form itself is visible too, so the sheet has to be built
    // with the screen open; otherwise the mechanics count as not shown.
    sheet.mechanicShown = SSFrame1[4]->isVisible();
    for (int i = 0; i < 3; ++i) {
        sheet.mechanics[size_t(i)] = CSComboBox1[size_t(i)]->currentText();
        sheet.mechanicTags[size_t(i)] = CSComboBox1[size_t(i)]->Tag();
    }
    return sheet;
}

void ReportForm::Form_Unload(int& cancel)
{
    (void)cancel;
    hideForUnload();
}

} // namespace lm::reports
