/*
 * Builds the tally screen's widgets and keeps them in step with one snapshot, snap_, which holds
 * the search conditions, the tally and the text of the boxes. User actions go into snap_ through
 * the handlers set up in wire(), functions outside the class work on it, and apply() then shows
 * the result in the widgets. Form_Load() queues open(), and until that has set opened_ the click
 * and focus handlers return at once; closing_ stops them again at the end. The applying_ flag
 * marks the time in which the screen itself is writing to the boxes. Paper and preview both draw
 * through Page_Print with a TallySheet made from the same snapshot.
 */
#include "forms/insurance/ui/HokListForm.h"

#include "base/files.h"
#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/Preview.h"
#include "controls/RowsModel.h"
#include "controls/button_focus.h"
#include "controls/cp932_entry.h"
#include "forms/insurance/ui/picture_buttons.h"
#include "lmstool/ui/box_entry.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/page_run.h"
#include "lmstool/ui/screen_close.h"
#include "platform/env/env.h"
#include "platform/vb/vb.h"
#include "print/box_limits.h"
#include "print/print_target.h"
#include "settings/paths.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::forms
{

namespace
{

const QString kAmountFormat = QStringLiteral("¥##,###,##0");
const QString kCountFormat = QStringLiteral("###0");
// Row height in pixels; buildTally() multiplies it by the lines of a page to fix the height of the
// grid.
constexpr int kGridRowHeight = 15;

QLabel* listCaption(const QString& text)
{
    auto* l = new QLabel(text);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Raised);
    return l;
}

// Existing CR LF pairs are reduced to LF first, so that the second step cannot double their CR:
// "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
QString crLf(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
}

QString lineFeeds(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A box without a date gives nullopt, so an empty condition stays distinct from a date in the
// snapshot.
std::optional<QDate> imDate(const ImDate* d)
{
    const QVariant v = d->Value();
    return v.isNull() ? std::nullopt : std::optional<QDate>(v.toDate());
}

// Writes only when the date differs, so a box that already shows the snapshot's date is left
// untouched.
void setListDate(ImDate* d, const std::optional<QDate>& date)
{
    if (imDate(d) != date)
        d->setValue(date ? QVariant(*date) : QVariant());
}

} // namespace

HokListForm::HokListForm() : Screen(ScreenId::HokListForm)
{
    setWindowTitle(QStringLiteral("自賠責保険料集計表"));
    build();
    wire();
}

// The base class deletes the child widgets after this class's own members, snap_ among them, are
// gone. A signal sent by a child in that phase would run a lambda on dead members, so the
// connections to this object are cut here first.
HokListForm::~HokListForm()
{
    closing_ = true;
    for (QWidget* w : findChildren<QWidget*>())
        disconnect(w, nullptr, this, nullptr);
}

// The returned widget has no parent yet; build() adds it to the top layout, which takes it over.
QWidget* HokListForm::buildConditions()
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);

    SSFrame1[1] = new QGroupBox(QStringLiteral("【 検索条件 】"));
    auto* g = new QGridLayout(SSFrame1[1]);
    g->addWidget(new QLabel(QStringLiteral("入金日（申込日）")), 0, 0);
    // The three arrays share one index with SSCommand4, and SSCommand4_Click passes that index on
    // to Period_Shift: 0 and 1 move the period a day back or forward, 2 and 3 a week.
    const char16_t* tips[4] = {u"集計期間を1日だけ前へずらします", u"集計期間を1日だけ後へずらします",
                               u"集計期間を1週だけ前へずらします", u"集計期間を1週だけ後へずらします"};
    const char16_t* arrows[4] = {u"左矢印.gif", u"右矢印.gif", u"左矢印.gif", u"右矢印.gif"};
    const char16_t* shifts[4] = {u"-1日", u"+1日", u"-1週", u"+1週"};
    for (int i = 0; i < 4; ++i)
        SSCommand4[size_t(i)] =
            PictureButton(QStringLiteral("SSCommand4_%1").arg(i), QString::fromUtf16(shifts[i]),
                          QString::fromUtf16(tips[i]), QString::fromUtf16(arrows[i]));
    auto* period = new QHBoxLayout;
    period->setSpacing(3);
    for (int i = 0; i < 2; ++i) {
        ImDate1[size_t(i)] = new ImDate;
        ImDate1[size_t(i)]->setObjectName(QStringLiteral("ImDate1_%1").arg(i));
        ImDate1[size_t(i)]->setMinimumWidth(108);
    }
    for (QPushButton* b : SSCommand4)
        b->setMaximumWidth(46);
    // Laid out as week back, day back, from, to, day forward, week forward, so the order on the
    // screen is not the order of the indexes.
    period->addWidget(SSCommand4[2]);
    period->addWidget(SSCommand4[0]);
    period->addWidget(ImDate1[0]);
    period->addWidget(new QLabel(QStringLiteral("から")));
    period->addWidget(ImDate1[1]);
    period->addWidget(new QLabel(QStringLiteral("まで")));
    period->addWidget(SSCommand4[1]);
    period->addWidget(SSCommand4[3]);
    g->addLayout(period, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("保険会社名")), 1, 0);
    Combo1 = new CSComboBox;
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    // Typed text must not become an entry of its own: the position in the list is used as the
    // index of the insurer, and apply() compares the number of entries with snap_.insurers.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setMinimumWidth(140);
    g->addWidget(Combo1, 1, 1);
    SSCheck1 = new QCheckBox(QStringLiteral("期間と社名の指定で自動検索"));
    SSCheck1->setObjectName(QStringLiteral("SSCheck1"));
    g->addWidget(SSCheck1, 1, 2);
    SSCommand1[0] = PictureButton(QStringLiteral("SSCommand1_0"), QStringLiteral(" 検索"),
                                  QStringLiteral("上記条件で検索を行ないます。"), QStringLiteral("検索.gif"));
    SSCommand1[1] = PictureButton(QStringLiteral("SSCommand1_1"), QStringLiteral(" 消去"),
                                  QStringLiteral("上記検索条件をクリアします。"), QStringLiteral("消去.gif"));
    auto* find = new QHBoxLayout;
    SSCommand1[0]->setMaximumWidth(80);
    SSCommand1[1]->setMaximumWidth(80);
    find->addWidget(SSCommand1[0]);
    find->addWidget(SSCommand1[1]);
    g->addLayout(find, 1, 3);
    row->addWidget(SSFrame1[1], 3);

    auto* side = new QVBoxLayout;
    SSFrame1[2] = new QGroupBox(QStringLiteral("【 送金日 】"));
    auto* r = new QHBoxLayout(SSFrame1[2]);
    ImDate1[2] = new ImDate;
    ImDate1[2]->setObjectName(QStringLiteral("ImDate1_2"));
    r->addWidget(ImDate1[2]);
    side->addWidget(SSFrame1[2]);
    SSFrame1[5] = new QGroupBox(QStringLiteral("【 集計の対象となる申込書 】"));
    auto* c = new QHBoxLayout(SSFrame1[5]);
    SSPanel1 = listCaption(QString());
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    c->addWidget(SSPanel1);
    side->addWidget(SSFrame1[5]);
    row->addLayout(side, 1);

    SSFrame1[3] = new QGroupBox(QStringLiteral("【 課支社名/代理店名 】"));
    auto* a = new QVBoxLayout(SSFrame1[3]);
    ImText2 = new QPlainTextEdit;
    ImText2->setObjectName(QStringLiteral("ImText2"));
    ImText2->setReadOnly(true);
    ImText2->setFixedSize(150, 72);
    ImText2->setFocusPolicy(Qt::NoFocus);
    a->addWidget(ImText2);
    SSFrame1[3]->setMaximumWidth(170);
    row->addWidget(SSFrame1[3], 1);
    return box;
}

QWidget* HokListForm::buildTally()
{
    SSFrame1[0] = new QGroupBox;
    SSFrame1[0]->setObjectName(QStringLiteral("SSFrame1_0"));
    auto* v = new QVBoxLayout(SSFrame1[0]);
    TDBGrid1 = new QTableView;
    TDBGrid1->setObjectName(QStringLiteral("TDBGrid1"));
    // The model holds no data. It has a fixed 20 rows and reads snap_ whenever the view asks, so a
    // change in the snapshot shows only after grid_->reread(), which apply() calls.
    grid_ = new RowsModel(
        {QStringLiteral("証明書番号"), QStringLiteral("件数"), QStringLiteral("契約者氏名"),
         QStringLiteral("営業保険料"), QStringLiteral("入金月日"), QStringLiteral("累計保険料")},
        [] { return kTallyPageLines; },
        [this](int row, int column, int role) -> QVariant {
            const QVariant v = Tally_GridValue(snap_.tally, snap_.gridTop + row, column);
            if (role == Qt::TextAlignmentRole)
                return QVariant::fromValue(column == 1 ? Qt::AlignCenter
                                           : column == 3 || column == 5
                                               ? Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter)
                                               : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
            if (role != Qt::DisplayRole)
                return {};
            // Only a real number gets the yen format, so 1234567 shows as ¥1,234,567. A value of
            // another type, such as that of a line without an amount, passes through unformatted
            // instead of turning into ¥0.
            if ((column == 3 || column == 5) && v.metaType().id() == QMetaType::Double)
                return vb::Format(v.toDouble(), kAmountFormat);
            return v;
        },
        this);
    TDBGrid1->verticalHeader()->hide();
    // The model has to be set before the column widths below, because the header has no columns to
    // size until then.
    TDBGrid1->setModel(grid_);
    TDBGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    TDBGrid1->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
    // Without scroll bars the grid must hold the whole page: 20 rows of 15 pixels make 300, to
    // which the fixed height below adds the header and the frame on both sides.
    TDBGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TDBGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    TDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int widths[6] = {150, 50, 220, 110, 100, 120};
    for (int c = 0; c < 6; ++c)
        TDBGrid1->setColumnWidth(c, widths[c]);
    // The last column takes whatever width is left, so its entry in widths is only a starting
    // value.
    TDBGrid1->horizontalHeader()->setStretchLastSection(true);
    // Exactly the twenty lines of one page.
    TDBGrid1->setFixedHeight(TDBGrid1->horizontalHeader()->sizeHint().height() +
                             kTallyPageLines * kGridRowHeight + 2 * TDBGrid1->frameWidth());
    v->addWidget(TDBGrid1);
    v->addWidget(buildTotals());
    return SSFrame1[0];
}

QWidget* HokListForm::buildTotals()
{
    auto* box = new QWidget;
    auto* g = new QGridLayout(box);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(2);
    // The index is the one used in snap_.numbers. Boxes 0 to 2 are counts: page, total and settled
    // within seven days. Boxes 3 to 8 are yen amounts: subtotal, total premium, agency fee, net
    // premium, transfer fee and remittance.
    for (int i = 0; i < 9; ++i) {
        auto* n = new ImNumber;
        n->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        const bool count = i <= 2;
        n->setDisplayFormat(count ? kCountFormat : kAmountFormat);
        n->setInputDecimals(0);
        // The transfer fee typed is never below nought; a tallied amount shows as the tally gives it.
        n->setRange(count || i == 7 ? 0 : -99999999, count ? 99999 : 99999999);
        // Only the seven-day count and the transfer fee are entered; the others follow the tally.
        if (i != 2 && i != 7) {
            n->setReadOnly(true);
            // Without focus the Tab key passes over the calculated boxes and stops only at the two
            // that can be typed in.
            n->setFocusPolicy(Qt::NoFocus);
        }
        n->setMaximumWidth(130);
        ImNumber1[size_t(i)] = n;
    }
    g->addWidget(listCaption(QStringLiteral("小　　計　　件　　数")), 0, 0);
    g->addWidget(ImNumber1[0], 0, 1);
    g->addWidget(listCaption(QStringLiteral("小　　計　　保　　険　　料")), 0, 2);
    g->addWidget(ImNumber1[3], 0, 3);
    g->addWidget(listCaption(QStringLiteral("合　　計　　件　　数")), 1, 0);
    g->addWidget(ImNumber1[1], 1, 1);
    g->addWidget(listCaption(QStringLiteral("７ 日 以 内 精 算 件 数")), 2, 0);
    g->addWidget(ImNumber1[2], 2, 1);
    const char16_t* amounts[5] = {u"合　　計　　保　　険　　料", u"代　理　店　手　数　料",
                                  u"差　引　正　味　保　険　料", u"振　　込　　手　　数　　料",
                                  u"送　　　金　　　額"};
    // Caption i stands beside box 4 + i in row 1 + i; the transfer fee, i = 3, is therefore box 7
    // in row 4.
    for (int i = 0; i < 5; ++i) {
        g->addWidget(listCaption(QString::fromUtf16(amounts[i])), 1 + i, 2);
        g->addWidget(ImNumber1[size_t(4 + i)], 1 + i, 3);
    }
    auto* spoiled = new QGroupBox(QStringLiteral("書 損 証 明 書 番 号"));
    auto* s = new QGridLayout(spoiled);
    // Numbering starts at 1 because text 0 is the remarks. Four boxes fit in a row, so box 5 opens
    // the second row: (5 - 1) / 4 = 1 and (5 - 1) % 4 = 0.
    for (int i = 1; i <= 7; ++i) {
        auto* t = new ImText;
        t->setObjectName(QStringLiteral("ImText1_%1").arg(i));
        t->setMaxLength(30);
        t->setMaximumWidth(96);
        ImText1[size_t(i)] = t;
        s->addWidget(t, (i - 1) / 4, (i - 1) % 4);
    }
    g->addWidget(spoiled, 3, 0, 4, 2);
    auto* rem = new QGroupBox(QStringLiteral("備　　　　　　　　　　　　考"));
    auto* r = new QVBoxLayout(rem);
    remarks = new QPlainTextEdit;
    remarks->setObjectName(QStringLiteral("ImText1_0"));
    // Tab moves on to the next box instead of putting a tab character into the remarks.
    remarks->setTabChangesFocus(true);
    remarks->setFixedHeight(52);
    // The remarks print a line a slot of the sheet: the box takes the lines and the characters they hold.
    BoxEntry_TakeLines(remarks, print::Box::TallyRemarks);
    // Slot 0 holds a QPlainTextEdit while slots 1 to 7 hold ImText. Code that casts an entry to
    // ImText must leave out index 0, as pageText() and setPageText() do.
    ImText1[0] = remarks;
    r->addWidget(remarks);
    rem->setMaximumWidth(250);
    g->addWidget(rem, 0, 4, 4, 1);

    SSFrame1[4] = new QGroupBox(QStringLiteral("【 ページ切り替え 】"));
    auto* p = new QHBoxLayout(SSFrame1[4]);
    SSCommand2[0] =
        PictureButton(QStringLiteral("SSCommand2_0"), QStringLiteral("次のページ"),
                      QStringLiteral("ページの切換えを行ないます。"), QStringLiteral("右矢印.gif"));
    SSCommand2[1] =
        PictureButton(QStringLiteral("SSCommand2_1"), QStringLiteral("前のページ"),
                      QStringLiteral("ページの切換えを行ないます。"), QStringLiteral("左矢印.gif"));
    // Index 1, the previous page, is added first so that it stands on the left of the next page
    // button.
    p->addWidget(SSCommand2[1]);
    p->addWidget(SSCommand2[0]);
    g->addWidget(SSFrame1[4], 4, 4);
    SSCommand3[0] =
        PictureButton(QStringLiteral("SSCommand3_0"), QStringLiteral(" 印字"),
                      QStringLiteral("自賠責保険料集計表の印字を行ないます。"), QStringLiteral("印刷.gif"));
    SSCommand3[1] =
        PictureButton(QStringLiteral("SSCommand3_1"), QStringLiteral(" 中断"),
                      QStringLiteral("自賠責保険料集計表印字処理を中断します。"), QStringLiteral("中断.gif"));
    SSCommand3[2] = PictureButton(QStringLiteral("SSCommand3_2"), QString(),
                                  QStringLiteral("自賠責保険料集計表の印字を行ないます。"),
                                  QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ.gif"));
    auto* cmds = new QHBoxLayout;
    // From left to right: preview (2), print (0), stop (1).
    for (int i : {2, 0, 1}) {
        SSCommand3[size_t(i)]->setMinimumHeight(32);
        cmds->addWidget(SSCommand3[size_t(i)]);
    }
    g->addLayout(cmds, 5, 4);
    return box;
}

void HokListForm::build()
{
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(4, 4, 4, 4);
    top->setSpacing(4);
    SSPanel2 = new QLabel(QStringLiteral("データベース読み込み中・・・・・しばらくお待ち下さい"));
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    SSPanel2->setAlignment(Qt::AlignCenter);
    SSPanel2->setFrameShape(QFrame::Panel);
    SSPanel2->hide();
    top->addWidget(SSPanel2);
    top->addWidget(buildConditions());
    top->addWidget(buildTally());
}

// Runs after build(), since it connects widgets that must already exist. Handlers that copy a box
// into snap_ test applying_, and those that start work test closing_ and opened_.
void HokListForm::wire()
{
    auto* focusColour = new ButtonFocusColour(this);
    for (int i = 0; i < 2; ++i) {
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
        connect(SSCommand2[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand2_Click(i); });
        focusColour->watch(SSCommand1[size_t(i)]);
        focusColour->watch(SSCommand2[size_t(i)]);
    }
    for (int i = 0; i < 3; ++i) {
        connect(SSCommand3[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand3_Click(i); });
        focusColour->watch(SSCommand3[size_t(i)]);
    }
    for (int i = 0; i < 4; ++i) {
        connect(SSCommand4[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand4_Click(i); });
        focusColour->watch(SSCommand4[size_t(i)]);
    }
    // Only the two dates of the period can start a search when they are left; the remittance date,
    // box 2, is no search condition.
    for (int i = 0; i < 2; ++i)
        connect(ImDate1[size_t(i)], &ImDate::LostFocus, this, [this] {
            if (closing_ || !opened_)
                return;
            settleInsurer();
            if (Period_Check(snap_))
                search();
        });
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int index) { Combo1_Click(index); });
    // The editor of an editable combo box is a widget of its own. The filter goes on both, and
    // eventFilter() treats them alike.
    Combo1->installEventFilter(this);
    if (Combo1->lineEdit())
        Combo1->lineEdit()->installEventFilter(this);
    // Needs no applying_ test: when apply() sets the check box from the snapshot, the value handed
    // back is the one already there.
    connect(SSCheck1, &QCheckBox::toggled, this, [this](bool on) { snap_.autoSearch = on; });
    // Each box hands the value it takes into the snapshot as the clerk changes it (the screen's own
    // assignments show the snapshot and hand nothing back).
    const std::array<std::optional<QDate>*, 3> dates{&snap_.from, &snap_.to, &snap_.remit};
    // The lambda copies the pointer to the snapshot's field, not the local array, so it stays
    // valid after wire() returns for as long as snap_ exists.
    for (size_t i = 0; i < dates.size(); ++i)
        connect(ImDate1[i], &ImDate::Change, this, [this, i, date = dates[i]] {
            if (!applying_)
                *date = imDate(ImDate1[i]);
        });
    // Both signals may report the same edit; storing the same text twice changes nothing.
    for (auto signal : {&QComboBox::currentTextChanged, &QComboBox::editTextChanged})
        connect(Combo1, signal, this, [this](const QString& text) {
            if (!applying_)
                snap_.insurerText = text;
        });
    connect(remarks, &QPlainTextEdit::textChanged, this, [this] {
        if (!applying_)
            snap_.texts[0] = pageText(0);
    });
    for (int i = 1; i < kTallyPageTexts; ++i)
        connect(static_cast<ImText*>(ImText1[size_t(i)]), &ImText::Change, this, [this, i] {
            if (!applying_)
                snap_.texts[size_t(i)] = pageText(i);
        });
    // These two numbers are taken when the box is left, not at each keystroke, so a half-typed
    // figure never reaches Number_Left. The apply() afterwards shows whatever Number_Left changed
    // in the snapshot.
    for (int i : {2, 7})
        connect(ImNumber1[size_t(i)], &ImNumber::LostFocus, this, [this, i] {
            if (closing_ || !opened_ || applying_)
                return;
            const QVariant v = ImNumber1[size_t(i)]->Value();
            // An empty box is passed on as nullopt, so Number_Left can tell it from a typed 0.
            Number_Left(snap_, i, v.isNull() ? std::nullopt : std::optional<double>(v.toDouble()));
            apply();
        });
}

void HokListForm::Form_Load()
{
    Form_LockDropDowns(this);
    PictureButtons_Load(this, settings::paths().BmpDir);
    // The zero timer puts open() off until control is back in the event loop, so Form_Load()
    // returns before the data is read.
    QTimer::singleShot(0, this, [this] { open(); });
}

void HokListForm::open()
{
    // The screen may have been closed between the queuing of this call and its turn.
    if (closing_)
        return;
    // Override cursors are stacked and one restore removes only one, so the loop runs until none
    // is left.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    placeInArea(10);
    preview_ = std::make_unique<Preview>();
    if (QWidget* w = window())
        preview_->setMainWindowSize(w->width() * 15, w->height() * 15);
    connect(preview_.get(), &Preview::PrevBtnClick, this, &HokListForm::Preview_PrevBtnClick);
    set_ = HokListSettings_Load();
    SSPanel2->show();
    // Lets the waiting message be painted before the reading blocks the thread. Other pending
    // events run here too, and the handlers ignore them because opened_ is still false.
    QApplication::processEvents();
    const std::optional<ScreenOutcome<>> end = HokList_Open(snap_, set_, env::today());
    SSPanel2->hide();
    // When the outcome already settles what happens to the screen, opened_ stays false and the
    // handlers remain inactive.
    if (applyOutcome(end))
        return;
    opened_ = true;
    apply();
    fitWindow();
    ImDate1[0]->setFocus();
}

void HokListForm::Form_Unload(int& cancel)
{
    (void)cancel;
    // Set before hide(), which can take the focus from a box; the focus handlers would otherwise
    // start a check or a search while the screen is going away.
    closing_ = true;
    hide();
    if (preview_)
        preview_->Close();
}

// The editor gives its lines with a bare LF, whereas the snapshot keeps CR LF. The sheet relies on
// the CR: drawPageTexts() counts and splits the remarks at it to find lines beyond the fourth.
QString HokListForm::pageText(int index) const
{
    if (index == 0)
        return crLf(remarks->toPlainText());
    return static_cast<ImText*>(ImText1[size_t(index)])->Text();
}

void HokListForm::setPageText(int index, const QString& text)
{
    if (index == 0) {
        // Compared in the CR LF form of the snapshot. Setting the same text again would throw the
        // cursor back to the start and clear the undo history.
        if (crLf(remarks->toPlainText()) != text)
            remarks->setPlainText(lineFeeds(text));
        return;
    }
    static_cast<ImText*>(ImText1[size_t(index)])->setText(text);
}

// Handlers call this before passing the snapshot on. If an entry was chosen and its name then
// edited, insurer becomes -1 while the typed text stays in insurerText, so the old choice cannot
// be used under a different name.
void HokListForm::settleInsurer()
{
    // A choice the user typed over no longer stands.
    if (const TallyInsurer* i = snap_.chosenInsurer(); i && i->name != snap_.insurerText)
        snap_.insurer = -1;
}

// Shows the whole snapshot in the widgets. Any handler that changes snap_ has to call this
// afterwards, or the screen keeps the old values.
void HokListForm::apply()
{
    // Setting the boxes fires their change signals. Without the flag, clearing the combo box
    // below, for one, would write an empty name into snap_.insurerText before it has been shown.
    applying_ = true;
    setListDate(ImDate1[0], snap_.from);
    setListDate(ImDate1[1], snap_.to);
    setListDate(ImDate1[2], snap_.remit);
    QStringList names;
    for (const TallyInsurer& i : snap_.insurers)
        names << i.name;
    if (Combo1->count() != names.size()) {
        Combo1->clear();
        Combo1->addItems(names);
    }
    // The index goes first because selecting an entry replaces the edit text, and -1 empties it. A
    // typed name that matches no entry is put back by the lines after this.
    Combo1->setCurrentIndex(snap_.insurer);
    if (Combo1->currentText() != snap_.insurerText)
        Combo1->setEditText(snap_.insurerText);
    SSCheck1->setChecked(snap_.autoSearch);
    if (ImText2->toPlainText() != lineFeeds(snap_.agencyText))
        ImText2->setPlainText(lineFeeds(snap_.agencyText));
    SSPanel1->setText(snap_.countedCaption);
    SSFrame1[0]->setTitle(snap_.frameCaption);
    for (int i = 0; i < 9; ++i) {
        ImNumber* n = ImNumber1[size_t(i)];
        const auto& v = snap_.numbers[size_t(i)];
        // A missing number is set as a null value, not as 0.
        n->setValue(v ? QVariant(*v) : QVariant());
    }
    // Boxes 0 and 3, the page's subtotals, are left out and stay enabled whatever totalsEnabled
    // says.
    for (int i : {1, 2, 4, 5, 6, 7, 8})
        ImNumber1[size_t(i)]->setEnabled(snap_.totalsEnabled);
    for (int i = 0; i < kTallyPageTexts; ++i)
        setPageText(i, snap_.texts[size_t(i)]);
    // Print and preview are switched together; button 1 stays usable so that the screen can always
    // be left.
    SSCommand3[0]->setEnabled(snap_.printEnabled);
    SSCommand3[2]->setEnabled(snap_.printEnabled);
    grid_->reread();
    applying_ = false;
}

// Callers settle the insurer first. When the outcome of the search is taken over by
// applyOutcome(), the widgets are not refreshed; otherwise the focus moves to the print button if
// there is something to print.
void HokListForm::search()
{
    if (applyOutcome(Tally_Search(snap_, set_)))
        return;
    apply();
    if (snap_.printEnabled)
        SSCommand3[0]->setFocus();
}

void HokListForm::SSCommand1_Click(int index)
{
    if (closing_ || !opened_)
        return;
    settleInsurer();
    if (index == 0) {
        search();
        return;
    }
    if (index == 1) {
        Conditions_Clear(snap_);
        apply();
    }
}

void HokListForm::SSCommand2_Click(int index)
{
    if (closing_ || !opened_)
        return;
    settleInsurer();
    Page_Switch(snap_, index);
    apply();
}

void HokListForm::SSCommand4_Click(int index)
{
    if (closing_ || !opened_)
        return;
    settleInsurer();
    // The shifted dates are shown before the search starts, so they are on the screen even when no
    // search is wanted.
    const bool wanted = Period_Shift(snap_, index);
    apply();
    if (wanted)
        search();
}

// Runs for a choice made by the user, not for an index set by apply(). The combo text has already
// changed by then, so settleInsurer() drops the previous insurer before Insurer_Choose records the
// new one.
void HokListForm::Combo1_Click(int index)
{
    if (closing_ || !opened_ || applying_)
        return;
    settleInsurer();
    const bool wanted = Insurer_Choose(snap_, index);
    apply();
    if (wanted)
        search();
}

void HokListForm::printOnPaper()
{
    TallySheet sheet = HokList_Sheet(snap_);
    // The line number counts from 0 within the sheet being printed, so it serves directly as a
    // grid row. The selection moves down the grid while the page shown there stays the same.
    sheet.lineShown = [this](int line) { TDBGrid1->setCurrentIndex(grid_->index(line, 0)); };
    // A run that finds no printer returns a closing outcome, which is carried out here; after a
    // cancelled question the screen stays.
    applyOutcome(TallySheet_PrintRun(sheet));
}

void HokListForm::SSCommand3_Click(int index)
{
    if (closing_ || !opened_)
        return;
    if (index == 1) {
        closeScreen();
        return;
    }
    // Page 0 means there is no tally to draw, so neither paper nor preview is started.
    if ((index != 0 && index != 2) || snap_.tally.page == 0)
        return;
    settleInsurer();
    // Must come before either output: the sheets take their remarks and certificate numbers from
    // the tally's PageTexts, not from the boxes.
    Texts_Store(snap_);
    if (index == 0) {
        printOnPaper();
        return;
    }
    // The preview opens at the first sheet; a paper that cannot be chosen closes the screen.
    if (!preview_ || !Preview_Start(*preview_, 12540, 10120, 100, TallySheet_Select)) {
        closeScreen();
        return;
    }
    previewPage_ = 1;
    // Draws the sheet and ends its document. The returned last-page flag is not needed, as paging
    // is left to Preview_Button.
    Page_Print(HokList_Sheet(snap_), previewPage_);
}

void HokListForm::Preview_PrevBtnClick(int BtnNo)
{
    if (closing_ || !preview_)
        return;
    // The page callback below holds this local sheet by reference, so it may be used only while
    // this call is running.
    const TallySheet sheet = HokList_Sheet(snap_);
    Preview_Button(
        *preview_, BtnNo, previewPage_, snap_.tally.PageCount, TallySheet_Select,
        [&sheet](int page) { Page_Print(sheet, page); }, [this] { printOnPaper(); });
}

void HokListForm::closeScreen()
{
    if (closing_)
        return;
    // Handlers are shut off at once, but the closing itself waits for the event loop, so the
    // screen is not taken down inside the click handler of one of its own buttons. A second call
    // finds the flag set and returns.
    closing_ = true;
    QTimer::singleShot(0, this, [this] { Screen_Close(this); });
}

bool HokListForm::eventFilter(QObject* watched, QEvent* event)
{
    const bool combo = watched == Combo1 || (Combo1 && watched == Combo1->lineEdit());
    if (combo && !closing_ && opened_) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Enter takes the typed name when it is an entry's, then goes on to 検索.
                settleInsurer();
                const bool wanted = Insurer_Left(snap_);
                apply();
                SSCommand1[0]->setFocus();
                if (wanted)
                    search();
                // The key is consumed here, so the combo box does not handle Enter as well.
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && !applying_) {
            // Leaving the box settles the typed name just as Enter does, but the event goes on to
            // the base class and the combo box still handles its own loss of focus.
            settleInsurer();
            const bool wanted = Insurer_Left(snap_);
            apply();
            if (wanted)
                search();
        }
    }
    return Screen::eventFilter(watched, event);
}

} // namespace lm::forms
