/*
 * Builds the direct-mail screen and passes its controls' events to the flow functions that search,
 * print and send. The choice lists and months are followed into dm.shown, and the flows work on dm
 * rather than on the widgets. A flow returns an outcome for applyOutcome and raises flags in dm,
 * which showMessage and reloadShown lower once the boxes and grids are refreshed. Message text
 * travels back as well: an edit marks the kind as changed, and leaving a box copies the boxes into
 * dm. The constructor makes the widgets, Form_Load adds pictures, and the first Form_Activate sets
 * the starting choices and reads the part names and messages.
 */
#include "mail/ui/DMPrtForm.h"

#include "base/files.h"
#include "base/messages.h"
#include "controls/ImDate.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/Preview.h"
#include "controls/button_focus.h"
#include "controls/cp932_entry.h"
#include "controls/date_forms.h"
#include "controls/twips.h"
#include "controls/value_follow.h"
#include "controls/window_helpers.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "mail/dm_mail_flow.h"
#include "mail/dm_postcard.h"
#include "mail/ui/dm_grids.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "settings/mail_settings.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "store/db_error.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace lm::mail
{

namespace
{

const QString kErrTitle = DmError_Title();

// The conditions are "number;caption" entries parted by CR LF, the form LvChoice takes. lineLimit
// goes into the message frame's caption, while the box itself is held to DmMsg_LineLimit, so the
// two have to agree for each kind.
struct KindLook {
    const char16_t* conditions;
    int lineLimit;
    const char16_t* periodCaption;
    const char16_t* dueCaption;
};
// Per DM kind: the condition entries, the message's print limit, the period caption and the due column.
const KindLook kKinds[kDmKindCount] = {
    {u"1;全ての該当ﾃﾞｰﾀ\r\n2;DM未発行\r\n3;DM発行済み", 10, u"作業予定", u""},
    {u"1;全ての該当ﾃﾞｰﾀ\r\n2;2年車検\r\n3;1年車検", 15, u"次回車検予定", u"次回車検予定"},
    {u"1;全ての該当ﾃﾞｰﾀ\r\n2;乗用車12ヶ月点検\r\n3;貨物車6ヶ月点検\r\n4;事業車3ヶ月点検", 15, u"次回点検予定",
     u"次回点検予定"},
    {u"1;全ての該当ﾃﾞｰﾀ\r\n2;自家用乗用のみ\r\n3;自家用乗用以外\r\n4;事業用", 15, u"前回入庫時期",
     u"前回入庫時期"},
};

// The index names the object and is also its slot in SSFrame1, so SSFrame1[4] is called
// "SSFrame1_4". The parent owns the frame; the array holds a plain pointer.
QGroupBox* frame(QWidget* parent, int index, const QString& caption)
{
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(QStringLiteral("SSFrame1_%1").arg(index));
    return f;
}

// The parent owns the button, but it joins no layout here: the caller has to place it and store it
// in its slot.
QPushButton* command(QWidget* parent, const QString& name, const QString& caption, const QString& tip)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    return b;
}

} // namespace

DMPrtForm::DMPrtForm() : Screen(ScreenId::DMPrtForm)
{
    setWindowTitle(QStringLiteral("ダイレクトメール"));
    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    // The stretch factors 0 and 1 give spare width to the results side, while the entry side keeps
    // the width it needs.
    top->addLayout(left, 0);
    top->addLayout(right, 1);
    auto* leftArea = new QWidget(this);
    leftArea->setLayout(new QVBoxLayout);
    leftArea->layout()->setContentsMargins(0, 0, 0, 0);
    left->addWidget(leftArea);
    auto* rightArea = new QWidget(this);
    rightArea->setLayout(new QVBoxLayout);
    rightArea->layout()->setContentsMargins(0, 0, 0, 0);
    right->addWidget(rightArea);
    buildConditions(leftArea);
    buildMessage(leftArea);
    buildButtons(leftArea);
    buildResults(rightArea);
    auto* focusColour = new ButtonFocusColour(this);
    // Every slot has to be filled by now: buildButtons makes buttons 1 to 6 and buildResults makes
    // 0 and 7. Moving this loop above either call would hand null pointers to watch and connect.
    for (QPushButton* b : SSCommand1)
        focusColour->watch(b);
    for (int i = 0; i < int(SSCommand1.size()); ++i)
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    buildLabelPanel();
    for (QPushButton* b : SSCommand2)
        focusColour->watch(b);
    // Esc closes the label start panel while it is open, else the screen.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, [this] {
        if (Picture1->isVisible())
            SSCommand2_Click(2);
        else
            SSCommand1_Click(6);
    });
}

void DMPrtForm::buildConditions(QWidget* area)
{
    // Slot 0 of SSFrame1 stays null, as the frames are numbered from 1; a loop over the whole
    // array would have to skip it.
    SSFrame1[1] = frame(area, 1, QStringLiteral("【 検索期間 】"));
    auto* period = new QHBoxLayout(SSFrame1[1]);
    for (int i = 0; i < 2; ++i) {
        imDate1[size_t(i)] = new ImDate(SSFrame1[1]);
        imDate1[size_t(i)]->setObjectName(QStringLiteral("imDate1_%1").arg(i));
        DateForm_Apply(imDate1[size_t(i)], DateKind::Month);
        imDate1[size_t(i)]->setFormat(QStringLiteral("gee.mm"));
        period->addWidget(imDate1[size_t(i)]);
        if (i == 0)
            period->addWidget(new QLabel(QStringLiteral("～"), SSFrame1[1]));
        // Either month starts a search as soon as it holds a valid value. An emptied or half-typed
        // month starts none, so the last result stays on view.
        connect(imDate1[size_t(i)], &ImDate::Change, this, [this, i] {
            if (imDate1[size_t(i)]->Value().isValid())
                DmSearch_Run();
        });
        connect(imDate1[size_t(i)], &QLineEdit::returnPressed, this, [this, i] { monthEnter(i); });
    }
    area->layout()->addWidget(SSFrame1[1]);
    const char16_t* captions[3] = {u"【 DMの種類 】", u"【 検索条件 】", u"【 担当者名 】"};
    // List i sits in frame i + 2. The person list, LvChoice1[2], is therefore in SSFrame1[4], and
    // DmGrid_Layout enables or disables that pair together.
    for (int i = 0; i < 3; ++i) {
        SSFrame1[size_t(i + 2)] = frame(area, i + 2, QString::fromUtf16(captions[i]));
        auto* box = new QVBoxLayout(SSFrame1[size_t(i + 2)]);
        LvChoice1[size_t(i)] = new LvChoice(SSFrame1[size_t(i + 2)]);
        LvChoice1[size_t(i)]->setObjectName(QStringLiteral("LvChoice1_%1").arg(i));
        box->addWidget(LvChoice1[size_t(i)]);
        area->layout()->addWidget(SSFrame1[size_t(i + 2)]);
    }
    LvChoice1[0]->setContents(QStringLiteral("1;後日整備\r\n2;車検整備\r\n3;定期点検\r\n4;その他"));
    // These dashes hold the place until a kind is chosen; LvChoice1_Change then puts in that
    // kind's entries from kKinds.
    LvChoice1[1]->setContents(QStringLiteral("1;-\r\n2;-\r\n3;-"));
    LvChoice1[2]->setContents(QStringLiteral("1;入庫受付者\r\n2;整備点検者"));
    // The choices and the period hand their values into the state as they change: the commands read it.
    const auto listIndex = [](const LvChoice& c) { return c.ListIndex(); };
    // LvChoice1_Change reads the kind from dm.shown and not from the list, so the new index has to
    // be in the state before that handler runs. The follows for the lists are therefore set up
    // ahead of the connections below.
    Value_Follow(this, LvChoice1[0], dm.shown.kind, listIndex);
    Value_Follow(this, LvChoice1[1], dm.shown.condition, listIndex);
    Value_Follow(this, LvChoice1[2], dm.shown.personChoice, listIndex);
    const auto month = [](const ImDate& d) { return d.Value().toDate(); };
    Value_Follow(this, imDate1[0], dm.shown.startMonth, month);
    Value_Follow(this, imDate1[1], dm.shown.endMonth, month);
    // The filter goes on the lists and on their buttons, since the keyboard focus can sit on a
    // button. LvChoice1_Change installs it again on the condition list's buttons after giving that
    // list new contents.
    for (int i = 0; i < 3; ++i) {
        connect(LvChoice1[size_t(i)], &LvChoice::Change, this, [this, i] { LvChoice1_Change(i); });
        LvChoice1[size_t(i)]->installEventFilter(this);
        for (int b = 0; b < LvChoice1[size_t(i)]->itemCount(); ++b)
            LvChoice1[size_t(i)]->button(b)->installEventFilter(this);
    }
}

void DMPrtForm::buildMessage(QWidget* area)
{
    auto* heads = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        SSFrame1[size_t(i + 5)] = frame(
            area, i + 5, i == 0 ? QStringLiteral("【 整備種類 】") : QStringLiteral("【 部品見出し 】"));
        auto* box = new QVBoxLayout(SSFrame1[size_t(i + 5)]);
        imText1[size_t(i)] = new ImText(SSFrame1[size_t(i + 5)]);
        imText1[size_t(i)]->setObjectName(QStringLiteral("imText1_%1").arg(i));
        box->addWidget(imText1[size_t(i)]);
        // Editing and storing are separate: Change marks the kind as edited, while the text is
        // copied into dm by the event filter when the box loses the focus.
        connect(imText1[size_t(i)], &ImText::Change, this, &DMPrtForm::messageEdited);
        imText1[size_t(i)]->installEventFilter(this);
        heads->addWidget(SSFrame1[size_t(i + 5)]);
    }
    // QLayout has no addLayout, hence the cast. It relies on the constructor having given the area
    // a QVBoxLayout; with another layout the cast would yield null.
    qobject_cast<QVBoxLayout*>(area->layout())->addLayout(heads);
    SSFrame1[7] = frame(area, 7, QString());
    auto* box = new QVBoxLayout(SSFrame1[7]);
    imText1Body = new QPlainTextEdit(SSFrame1[7]);
    imText1Body->setObjectName(QStringLiteral("imText1_2"));
    // Tab moves on to the next control, so it cannot put a tab character into the message.
    imText1Body->setTabChangesFocus(true);
    // A print line holds 24 full-width characters: the box is as wide as one of them.
    imText1Body->setMinimumWidth(imText1Body->fontMetrics().horizontalAdvance(QString(24, QChar(0x3042))) +
                                 24);
    // Seven lines are visible at once. The kinds allow 10 or 15 lines, so a longer message
    // scrolls.
    imText1Body->setMinimumHeight(imText1Body->fontMetrics().lineSpacing() * 7 + 12);
    box->addWidget(imText1Body);
    // The box takes what the postcard prints of the kind's message, and says what it cut.
    PlainEntry_Limit(
        imText1Body,
        [this](const QString& text) {
            // The box parts lines with LF but the message is kept with CR LF, so the text is
            // tested in its stored form. kind() is asked at each test, which lets this one limiter
            // follow a change of kind.
            return DmMsg_Fits(QString(text).replace(u'\n', QStringLiteral("\r\n")), kind());
        },
        [this] { return QStringLiteral("はがきの本文(%1行)").arg(DmMsg_LineLimit(kind())); });
    connect(imText1Body, &QPlainTextEdit::textChanged, this, &DMPrtForm::messageEdited);
    imText1Body->installEventFilter(this);
    area->layout()->addWidget(SSFrame1[7]);
    // Enter passes over the part heading when it is disabled, which LvChoice1_Change does for
    // kinds other than later maintenance.
    connect(imText1[0], &QLineEdit::returnPressed, this,
            [this] { imText1[1]->isEnabled() ? imText1[1]->setFocus() : imText1Body->setFocus(); });
    connect(imText1[1], &QLineEdit::returnPressed, this, [this] { imText1Body->setFocus(); });
}

void DMPrtForm::buildResults(QWidget* area)
{
    SSFrame1[8] = frame(area, 8, QStringLiteral("【 検索結果 】"));
    auto* box = new QVBoxLayout(SSFrame1[8]);
    // The grids work with the row and part lists held in dm; for a vehicle row they call back into
    // fillParts, which gathers that row's parts.
    grids = new DmResultGrids(SSFrame1[8], dm.DmRows, dm.DmParts, dm.DmPartsOut,
                              [this](int row) { fillParts(row); });
    box->addWidget(grids->vehicles());
    box->addWidget(grids->partsView());
    auto* bottom = new QHBoxLayout;
    Label1 = new QLabel(SSFrame1[8]);
    Label1->setObjectName(QStringLiteral("Label1"));
    bottom->addWidget(Label1, 1);
    SSCommand1[7] = command(SSFrame1[8], QStringLiteral("SSCommand1_7"), QStringLiteral("ﾗﾍﾞﾙ印字"),
                            QStringLiteral("下記リストのラベル印字を行ないます。"));
    SSCommand1[0] = command(SSFrame1[8], QStringLiteral("SSCommand1_0"), QStringLiteral("ﾘｽﾄ印字"),
                            QStringLiteral("下記リストの印字を行ないます。"));
    bottom->addWidget(SSCommand1[7]);
    bottom->addWidget(SSCommand1[0]);
    box->addLayout(bottom);
    area->layout()->addWidget(SSFrame1[8]);
    // The five widths are in twips and never all show at once. Later maintenance hides column 3:
    // 400 + 1970 + 4460 + 980 = 7810. The other kinds show it but narrow column 2 to 2980: 400 +
    // 1970 + 2980 + 1480 + 980 = 7810. A change to one width has to keep both sums in step with
    // the minimum width below and with DmGrid_Layout.
    const int widths[5] = {400, 1970, 4460, 1480, 980};
    for (int c = 0; c < 5; ++c)
        grids->vehicles()->setColumnWidth(c, Twips_ToPixels(widths[c]));
    // Room for every column of either list and its scroll bar.
    for (QTableView* v : {grids->vehicles(), grids->partsView()})
        v->setMinimumWidth(Twips_ToPixels(7810) + v->verticalScrollBar()->sizeHint().width() +
                           2 * v->frameWidth());
}

void DMPrtForm::buildButtons(QWidget* area)
{
    auto* row = new QHBoxLayout;
    const char16_t* sides[2] = {u"宛名", u"本文"};
    const char16_t* printTips[2] = {u"宛名の印字を行ないます。", u"本文の印字を行ないます。"};
    const char16_t* previewTips[2] = {u"宛名印刷プレビュー", u"本文印刷プレビュー"};
    for (int s = 0; s < 2; ++s) {
        SSFrame1[size_t(9 + s)] = frame(area, 9 + s, QString::fromUtf16(sides[s]));
        auto* pair = new QHBoxLayout(SSFrame1[size_t(9 + s)]);
        // Side s takes buttons 1 + 2s and 2 + 2s: the address side prints with 1 and previews with
        // 2, the message side with 3 and 4. DmCard_Command receives these same numbers.
        SSCommand1[size_t(1 + 2 * s)] =
            command(SSFrame1[size_t(9 + s)], QStringLiteral("SSCommand1_%1").arg(1 + 2 * s),
                    QStringLiteral(" 印字"), QString::fromUtf16(printTips[s]));
        SSCommand1[size_t(2 + 2 * s)] =
            command(SSFrame1[size_t(9 + s)], QStringLiteral("SSCommand1_%1").arg(2 + 2 * s), QString(),
                    QString::fromUtf16(previewTips[s]));
        pair->addWidget(SSCommand1[size_t(1 + 2 * s)]);
        pair->addWidget(SSCommand1[size_t(2 + 2 * s)]);
        row->addWidget(SSFrame1[size_t(9 + s)]);
    }
    auto* ends = new QHBoxLayout;
    SSCommand1[5] = command(area, QStringLiteral("SSCommand1_5"), QStringLiteral(" 送信"),
                            QStringLiteral("Eメール送信を行ないます。"));
    // The notice stays hidden until the mail flow turns it on through the callback in DmMail_Send.
    Label2 = new QLabel(QStringLiteral("送信中！"), area);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->hide();
    SSCommand1[6] = command(area, QStringLiteral("SSCommand1_6"), QStringLiteral(" 終了"),
                            QStringLiteral("ダイレクトメール処理を終了します。"));
    ends->addWidget(SSCommand1[5]);
    ends->addWidget(Label2);
    ends->addStretch();
    ends->addWidget(SSCommand1[6]);
    auto* column = qobject_cast<QVBoxLayout*>(area->layout());
    column->addLayout(row);
    column->addLayout(ends);
}

// A side's preview needs the picture of its layout.
void DMPrtForm::updatePreviewButtons()
{
    // Each layout name from the settings, with ".gif" added, is looked up in the picture folder.
    // An empty path disables that side's preview alone; its print button is left as it is.
    const QString bmp = settings::paths().BmpDir;
    SSCommand1[2]->setEnabled(
        !Picture_Path(bmp, settings::prtIni().DmFrontLayout() + QStringLiteral(".gif")).isEmpty());
    SSCommand1[4]->setEnabled(
        !Picture_Path(bmp, settings::prtIni().DmBackLayout() + QStringLiteral(".gif")).isEmpty());
}

void DMPrtForm::buildLabelPanel()
{
    // The panel is a child of the form but joins no layout, so it floats over the other controls.
    // The filled background keeps those beneath from showing through, and SSCommand1_Click(7)
    // positions it at each opening.
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setAutoFillBackground(true);
    auto* box = new QVBoxLayout(Picture1);
    auto* head = new QLabel(QStringLiteral("印字開始番号指定"), Picture1);
    head->setAlignment(Qt::AlignCenter);
    head->setFrameShape(QFrame::Panel);
    box->addWidget(head);
    auto* hint =
        new QLabel(QStringLiteral("どの位置のﾗﾍﾞﾙｼｰﾙから印字開始するかを選択してください。"), Picture1);
    hint->setWordWrap(true);
    box->addWidget(hint);
    auto* sheet = new QGridLayout;
    // Buttons count from 1 as the labels do, so slot 0 stays null. Label 7 lands in row 3, column
    // 0 and label 12 in row 5, column 1.
    for (int i = 1; i <= 12; ++i) {
        auto* r = new QToolButton(Picture1);
        r->setObjectName(QStringLiteral("SSRibbon1_%1").arg(i));
        r->setText(QString::number(i));
        r->setMinimumSize(Twips_ToPixels(1200), Twips_ToPixels(450));
        r->setStyleSheet(QStringLiteral("background: white"));
        connect(r, &QToolButton::clicked, this, [this, i] { SSRibbon1_Click(i); });
        sheet->addWidget(r, (i - 1) / 2, (i - 1) % 2);
        SSRibbon1[size_t(i)] = r;
    }
    box->addLayout(sheet);
    auto* buttons = new QHBoxLayout;
    const char16_t* captions[3] = {u"印字", u"", u"ｷｬﾝｾﾙ"};
    const char16_t* tips[3] = {u"ラベルの印字を行ないます。", u"ラベル印刷プレビュー", u""};
    for (int i = 0; i < 3; ++i) {
        SSCommand2[size_t(i)] = command(Picture1, QStringLiteral("SSCommand2_%1").arg(i),
                                        QString::fromUtf16(captions[i]), QString::fromUtf16(tips[i]));
        connect(SSCommand2[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand2_Click(i); });
        buttons->addWidget(SSCommand2[size_t(i)]);
    }
    box->addLayout(buttons);
    // The panel has no layout above it to give it a size. It takes its own here, because the
    // centring in SSCommand1_Click needs its width and height.
    Picture1->adjustSize();
    Picture1->hide();
}

// Every output command again, the previews as their layouts' pictures allow.
void DMPrtForm::enableCommands()
{
    // The order matters: this loop enables the previews too, and updatePreviewButtons then
    // disables those whose picture is missing.
    for (QPushButton* b : SSCommand1)
        b->setEnabled(true);
    updatePreviewButtons();
}

int DMPrtForm::kind() const
{
    // This is the zero-based index of the kind list as last followed into the state. It can be
    // negative while nothing is chosen, so it needs a range check before it is used as an index.
    return dm.shown.kind;
}

void DMPrtForm::Form_Load()
{
    Window_NoMinMax(this);
    Form_LockDropDowns(this);
    const QString bmp = settings::paths().BmpDir;
    const auto picture = [&](QPushButton* b, const char16_t* name) {
        // A picture that is not found leaves the button as it was built. For the preview buttons
        // that means a blank face, since they have no caption, only a tip.
        if (const QString f = Picture_Path(bmp, QString::fromUtf16(name)); !f.isEmpty())
            b->setIcon(QIcon(f));
    };
    for (int i : {0, 1, 3, 7})
        picture(SSCommand1[size_t(i)], u"印刷.gif");
    for (int i : {2, 4})
        picture(SSCommand1[size_t(i)], u"印刷ﾌﾟﾚﾋﾞｭｰ.gif");
    picture(SSCommand1[6], u"終了.gif");
    picture(SSCommand2[0], u"印刷.gif");
    picture(SSCommand2[1], u"印刷ﾌﾟﾚﾋﾞｭｰ.gif");
    picture(SSCommand2[2], u"中断.gif");
    updatePreviewButtons();
    // Activation is handed over as a callback with a test of closed_ beside it, so the starting
    // choices and the first reads belong to Form_Activate and not to loading.
    Screen_ShowActivated(
        this, [this] { return closed_; }, [this] { Form_Activate(); });
}

// Later activations only put the window back in its place. The first one also sets the choices,
// and firstActivation_ stays true until the messages are read, so that filling the boxes does not
// count as editing.
void DMPrtForm::Form_Activate()
{
    placeInArea(12);
    if (!firstActivation_)
        return;
    const int vintra = settings::prtIni().VintraMode();
    dm.DmMailReady = settings::mailIni().DirectMailByMail != 0;
    SSCommand1[5]->setVisible(dm.DmMailReady);
    // The kind goes first because its handler rewrites the condition list and may reset the person
    // choice. The person goes last: during this setup DmSearch_Run turns back while that choice is
    // still negative.
    LvChoice1[0]->setListIndex(0);
    LvChoice1[1]->setListIndex(0);
    // With VintraMode at 0 the second entry is preset, and later maintenance leaves the list open
    // to change. With another value the first entry is set and DmGrid_Layout keeps the list
    // disabled.
    LvChoice1[2]->setListIndex(vintra != 0 ? 0 : 1);
    loadPartNames();
    firstActivation_ = false;
    // Fitting may change the window's size, so the place is worked out again afterwards.
    fitWindow();
    placeInArea(12);
}

// The part names and the message texts read, the message shown.
void DMPrtForm::loadPartNames()
{
    applyOutcome(DmFlow_LoadParts(dm, settings::paths().DataDir));
}

void DMPrtForm::reloadShown()
{
    // The part list and message are brought up to date at each call, but the result label and
    // grids only after a search has raised resultsToShow. Lowering that flag shows each result
    // once.
    grids->reloadParts();
    showMessage();
    if (!dm.resultsToShow)
        return;
    dm.resultsToShow = false;
    Label1->setText(dm.resultLabel);
    grids->reload();
}

void DMPrtForm::LvChoice1_Change(int index)
{
    // A new condition or person changes only which rows are found, so a search is enough. A new
    // kind also changes the entries, captions, columns and message, which the rest of this method
    // sets.
    if (index != 0) {
        DmSearch_Run();
        return;
    }
    const int k = kind();
    if (k >= 0 && k < kDmKindCount) {
        const bool later = k == DmLater;
        imText1[1]->setEnabled(later);
        imText1[1]->setStyleSheet(later ? QStringLiteral("background: white") : QString());
        if (!later)
            LvChoice1[2]->setListIndex(0);
        // The captions are replaced before index 0 is chosen below, so that the index refers to
        // the new kind's entries.
        LvChoice1[1]->setContents(QString::fromUtf16(kKinds[k].conditions));
        SSFrame1[7]->setTitle(
            QStringLiteral("お客様へのﾒｯｾｰｼﾞ(裏面) 250文字か%1行まで印字可").arg(kKinds[k].lineLimit));
        for (int b = 0; b < LvChoice1[1]->itemCount(); ++b)
            LvChoice1[1]->button(b)->installEventFilter(this);
    }
    // This branch calls no search itself; a Change of the condition list is what leads on to
    // DmSearch_Run.
    LvChoice1[1]->setListIndex(0);
    DmGrid_Layout();
    DmMsg_Show();
}

void DMPrtForm::DmGrid_Layout()
{
    const int k = kind();
    if (k < 0)
        return;
    // Later maintenance shares the height with the part list: the vehicles get 3945 twips instead
    // of 7785. Its hidden due column frees 1480 twips, which column 2 takes up: 2980 + 1480 =
    // 4460.
    const bool later = k == DmLater;
    QTableView* v = grids->vehicles();
    v->setFixedHeight(Twips_ToPixels(later ? 3945 : 7785));
    v->setColumnWidth(2, Twips_ToPixels(later ? 4460 : 2980));
    v->setColumnHidden(3, later);
    grids->setDueCaption(QString::fromUtf16(kKinds[k].dueCaption));
    // The person can be chosen for later maintenance alone, and then only with VintraMode at 0.
    // enterInChoice relies on the enabled state set here to decide whether Enter stops at that
    // list.
    const bool person = later && settings::prtIni().VintraMode() == 0;
    SSFrame1[4]->setEnabled(person);
    LvChoice1[2]->setEnabled(person);
    grids->partsView()->setVisible(later);
}

void DMPrtForm::DmSearch_Run()
{
    if (firstActivation_ && dm.shown.personChoice < 0)
        return; // the lists are still being set up
    // The flow gets a callback that puts up the searching notice. repaint() draws it at once; an
    // ordinary update would wait for the event loop, which this call holds up until the flow
    // returns.
    applyOutcome(DmSearchFlow_Run(dm, [this] {
        Label1->setText(QStringLiteral("検索中です。しばらくお待ち下さい。"));
        Label1->repaint();
        DmGrid_Layout();
    }));
}

void DMPrtForm::fillParts(int row)
{
    DmScreen_FillParts(dm, row);
}

void DMPrtForm::DmMsg_Show()
{
    // The state is switched to the kind's message first, and the boxes are filled from it
    // afterwards; showMessage does nothing unless messageToShow has been raised.
    DmMsg_ShowKind(dm);
    showMessage();
}

void DMPrtForm::showMessage()
{
    if (!dm.messageToShow)
        return;
    dm.messageToShow = false;
    // Setting the texts fires the same change signals as typing. loading_ makes messageEdited
    // ignore them, otherwise merely showing a message would mark its kind as changed.
    loading_ = true;
    const DmMsgText& shown = dm.DmMsg.text[0];
    imText1[0]->setText(shown.kindText);
    imText1[1]->setText(shown.partHead);
    imText1Body->setPlainText(QString(shown.body).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    SSFrame1[1]->setTitle(QString::fromUtf16(kKinds[dm.shown.kind].periodCaption));
    loading_ = false;
}

void DMPrtForm::messageEdited()
{
    const int k = kind();
    // Setup, filling the boxes and a missing kind are no edits. For a real edit just the mark is
    // set here; the text follows in messageLeft.
    if (firstActivation_ || loading_ || k < 0 || k >= kDmKindCount)
        return;
    dm.DmMsg.changed[size_t(k)] = true;
}

// The boxes are copied back to the screen's texts and the kind's own when one of them is left.
void DMPrtForm::messageLeft()
{
    const int k = kind();
    if (k < 0 || k >= kDmKindCount)
        return;
    // The box's lines end with LF; the message's lines end with CR LF as in its file.
    const DmMsgText t{imText1[0]->text(), imText1[1]->text(),
                      imText1Body->toPlainText().replace(u'\n', QStringLiteral("\r\n"))};
    // Slot 0 holds the shown message and the kinds follow one slot later: kind 2 is stored in
    // text[3]. The changed marks have no such offset, so the same kind is changed[2].
    dm.DmMsg.text[0] = t;
    dm.DmMsg.text[size_t(k + 1)] = t;
}

void DMPrtForm::monthEnter(int index)
{
    // An invalid month keeps the focus where it is. Otherwise Enter goes from the start month to
    // the end month and then to the kinds, and searches again even if the month is unchanged.
    if (!imDate1[size_t(index)]->Value().isValid())
        return;
    if (index == 0)
        imDate1[1]->setFocus();
    else
        LvChoice1[0]->setFocus();
    DmSearch_Run();
}

// Enter in a choice list moves on: kind → condition → person in charge (later maintenance) or the list.
bool DMPrtForm::enterInChoice(int index)
{
    QWidget* next = nullptr;
    if (index == 0)
        next = LvChoice1[1];
    else if (index == 1 && kind() == DmLater && LvChoice1[2]->isEnabled())
        next = LvChoice1[2];
    else
        next = grids->vehicles();
    // The focus goes to the button of the chosen entry, so that the keyboard continues from the
    // current choice; a list with no choice takes the focus itself.
    if (auto* choice = qobject_cast<LvChoice*>(next); choice && choice->ListIndex() >= 0)
        choice->button(choice->ListIndex())->setFocus();
    else
        next->setFocus();
    // True tells Qt that the key is used up, so the list or button never sees this Enter.
    return true;
}

bool DMPrtForm::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < 3; ++i) {
        LvChoice* c = LvChoice1[size_t(i)];
        // A button counts as part of the list when the list is its direct parent.
        const bool inChoice = watched == c || (watched->parent() == c);
        if (!inChoice)
            continue;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return enterInChoice(i);
        }
        // When the kind list gets the focus and the shown body is empty, the kind's message is
        // fetched again. The event is not consumed, so the focus change goes on as usual.
        if (i == 0 && event->type() == QEvent::FocusIn && dm.DmMsg.text[0].body.isEmpty())
            DmMsg_Show();
    }
    if ((watched == imText1[0] || watched == imText1[1] || watched == imText1Body) &&
        event->type() == QEvent::FocusOut)
        messageLeft();
    return Screen::eventFilter(watched, event);
}

void DMPrtForm::apply(const DmOutcome& outcome)
{
    // The boxes are refreshed before the outcome can move the focus or close the screen. Both may
    // run messageLeft, which would copy outdated boxes over the newer text in dm.
    showMessage();
    applyOutcome(outcome);
}

void DMPrtForm::SSCommand1_Click(int index)
{
    switch (index) {
    case 0:
        apply(DmListFlow_Print(dm));
        return;
    case 5:
        DmMail_Send();
        return;
    case 1:
    case 2:
    case 3:
    case 4:
        DmCard_Command(index);
        return;
    case 6:
        Screen_Close(this);
        return;
    case 7:
        // With no vehicles listed there is nothing to put on labels: the panel stays closed and
        // the start month gets the focus.
        if (dm.DmRows.isEmpty()) {
            imDate1[0]->setFocus();
            return;
        }
        // The preview's print button reads this flag to tell a label preview from a postcard one
        // and to return to the right command.
        dm.DmLabelMode = true;
        // While the panel is open, exit is the one command of this row left enabled.
        // SSCommand2_Click restores the others through enableCommands.
        for (QPushButton* b : SSCommand1)
            b->setEnabled(false);
        SSCommand1[6]->setEnabled(true);
        Picture1->move((width() - Picture1->width()) / 2, (height() - Picture1->height()) / 2);
        Picture1->show();
        Picture1->raise();
        // Each opening begins at label 1, whatever was chosen the last time.
        SSRibbon1_Click(1);
        return;
    default:
        return;
    }
}

void DMPrtForm::SSRibbon1_Click(int index)
{
    if (index < 1 || index > 12)
        return;
    // The old button is whitened before the new one is coloured; the other way round, choosing the
    // same label twice would leave it white. DmLabelStart has to name a real button, as slot 0 is
    // null.
    SSRibbon1[size_t(dm.DmLabelStart)]->setStyleSheet(QStringLiteral("background: white"));
    SSRibbon1[size_t(index)]->setStyleSheet(QStringLiteral("background: rgb(255, 224, 192)"));
    dm.DmLabelStart = index;
}

void DMPrtForm::DmMail_Send()
{
    // The flow calls back with true or false to switch the sending notice. repaint() draws it
    // while the flow still holds the event loop, and showMessage brings in a message the flow has
    // made the shown one.
    const DmOutcome outcome = DmMailFlow_Run(dm, [this](bool on) {
        Label2->setVisible(on);
        Label2->repaint();
        showMessage();
    });
    apply(outcome);
}

void DMPrtForm::DmDbError_Show(int code, const QString& description)
{
    // The qualifier picks the namespace's function; without it the name would find this method and
    // call itself without end.
    mail::DmDbError_Show(code, description);
}

void DMPrtForm::Form_Unload(int& cancel)
{
    // Closing can start while a message box still has the focus and has not been copied back, so
    // the boxes are stored before saving. If the save reports false, the close is cancelled and
    // closed_ stays false, leaving the form in use.
    messageLeft();
    if (!DmMsgFlow_SaveOnExit(dm, settings::paths().DataDir)) {
        cancel = 1;
        return;
    }
    closed_ = true;
    for (LvChoice* c : LvChoice1)
        c->Release();
}

void DMPrtForm::closeByOutcome()
{
    Screen_Close(this);
}

} // namespace lm::mail
