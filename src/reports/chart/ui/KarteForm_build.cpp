/*
 * Creates the chart's controls and connects them, once, when the form is constructed. Their places
 * come from two tables in the program's resources, one for the certificate fields and one for the
 * chart's own frames and buttons, both in twips and turned into pixels here. Each control goes
 * into a member array at the index the filling code uses, so index, place and data must agree.
 * build() drives the other builders and connects signals only after the pages exist, because
 * several buttons and the three visit strips are made on them.
 */
#include "reports/chart/ui/KarteForm.h"

#include "base/value_rules.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/button_focus.h"
#include "controls/cp932_entry.h"
#include "controls/value_entry.h"
#include "measure/ui/result_panel.h"
#include "print/screen_picture.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

// The chart's controls under their original names: the header of the history pages, the five pages and
// the frame of the section choice of a print or preview.

namespace lm::reports
{

namespace
{

constexpr int kTw = print::kTwipsPerPixel;
// The order is the page number used throughout: SSTab1_Click treats 1 to 3 as history pages and 4
// as the memo.
const char16_t* const kPageCaptions[5] = {u"顧客車両情報", u"整備内容", u"検査結果", u"タイヤ残溝/パッド残圧",
                                          u"フリーメモ"};
const char16_t* const kAxles[4] = {u"前々", u"前後", u"後前", u"後々"};

// The certificate page's places: area C of the certificate screen's table.
const QVector<print::ScreenPlace>& places()
{
    // Loaded at the first call and kept for the program's run, so references into it stay valid.
    static const QVector<print::ScreenPlace> table =
        print::ScreenPlaces_Load(QStringLiteral(":/reports/DoitForm.tsv"));
    return table;
}

QRect pixels(const print::ScreenPlace& p)
{
    // Each value is divided on its own and loses its remainder: at 15 twips to the pixel, 100
    // twips become 6 pixels.
    return QRect(p.left / kTw, p.top / kTw, p.width / kTw, p.height / kTw);
}

// The chart's own frames and the controls on them, by the chart's table.
const QVector<print::ScreenPlace>& framePlaces()
{
    static const QVector<print::ScreenPlace> table =
        print::ScreenPlaces_Load(QStringLiteral(":/reports/KarteForm.tsv"));
    return table;
}

// The place of control(index) within its parent, in pixels (empty when the table has none).
QRect at(const QString& control, int index = 0)
{
    const print::ScreenPlace* p = print::ScreenPlaces_Find(framePlaces(), control, index);
    // A control missing from the table gets an empty rectangle: it is still created and can be
    // used by the code, but has no size on the screen.
    return p ? pixels(*p) : QRect();
}

// A field only for reading: grey behind its text, no caret.
template <typename Field> void readOnly(Field* f)
{
    // Works for ImText, ImNumber and ImDate alike, since only calls they share are used.
    f->setReadOnly(true);
    f->setDropDownEnabled(false);
    QPalette p = f->palette();
    // Base is the colour behind the text in entry fields; the rest of the palette stays as it was.
    p.setColor(QPalette::Base, QColor(0xE8, 0xE8, 0xE8));
    f->setPalette(p);
}

QLabel* note(const QString& text, QWidget* parent)
{
    // The parent may be null when a layout or the tab widget takes the label over afterwards.
    auto* l = new QLabel(text, parent);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setWordWrap(true);
    l->setMargin(4);
    return l;
}

// The certificate picture cut to `height`: its blank foot below the lowest field drops out and its last
} // namespace

// The order counts: buildHeader makes the arrow buttons, and the page builders make SSCommand1[0],
// SSCommand1[4] and the visit strips, all of which the loops further down connect without a null
// check.
void KarteForm::build()
{
    // Fits the program's 1024 x 768 window below its menu and above its status bar, the sub-window's
    // frame included: the print buttons share the header row and the note sits beside the page tabs.
    setFixedSize(1016, 692);
    // Needed before buildChoice, which registers its own buttons with it.
    focus_ = new ButtonFocusColour(this);
    buildHeader();
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(at(QStringLiteral("SSTab1")));
    SSTab1->addTab(buildCustomerPage(), QString::fromUtf16(kPageCaptions[0]));
    SSTab1->addTab(buildWorkPage(), QString::fromUtf16(kPageCaptions[1]));
    SSTab1->addTab(buildResultPage(), QString::fromUtf16(kPageCaptions[2]));
    SSTab1->addTab(buildTyrePage(), QString::fromUtf16(kPageCaptions[3]));
    SSTab1->addTab(buildMemoPage(), QString::fromUtf16(kPageCaptions[4]));
    // Connected after the tabs are added, so the currentChanged of the first addTab reaches no
    // handler. Later fills are held off by filling_.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] {
        if (!filling_)
            SSTab1_Click();
    });
    // The note of the history and memo pages: one line in the tab row, right of the page tabs.
    SSPanel2 = note(QString(), nullptr);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    SSPanel2->setWordWrap(false);
    SSPanel2->setMargin(1);
    // The tab widget becomes the note's parent, which is why it was created without one.
    SSTab1->setCornerWidget(SSPanel2, Qt::TopRightCorner);
    SSPanel2->hide();
    // These are buttons 1 to 3, so each array is read at i - 1. The tag repeats the caption's
    // meaning without its leading space or half-width letters, because SSCommand1_Click builds the
    // choice frame's title from it.
    const char16_t* captions[3] = {u" 印字", u" ﾌﾟﾚﾋﾞｭｰ", u" 中断"};
    const char16_t* tags[3] = {u"印字", u"プレビュー", u"中断"};
    const char16_t* tips[3] = {u"カルテを印字します｡", u"カルテを印刷プレビュー表示します｡",
                               u"カルテ処理を中断します｡"};
    for (int i = 1; i <= 3; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(captions[i - 1]), this);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        b->setProperty("tag", QString::fromUtf16(tags[i - 1]));
        b->setToolTip(QString::fromUtf16(tips[i - 1]));
        b->setGeometry(at(QStringLiteral("SSCommand1"), i));
        SSCommand1[size_t(i)] = b;
    }
    // Covers all five buttons, including the two register buttons created on the customer and memo
    // pages.
    for (int i = 0; i < 5; ++i) {
        connect(SSCommand1[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
        focus_->watch(SSCommand1[size_t(i)]);
    }
    for (int i = 0; i < 2; ++i) {
        connect(SSCommand2[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand2_Click(i); });
        focus_->watch(SSCommand2[size_t(i)]);
    }
    for (int k = 0; k < 3; ++k)
        connect(visitTabs[size_t(k)], &QTabBar::currentChanged, this, [this, k] {
            // Strip k belongs to page k + 1, since the customer page at 0 has no strip.
            if (!filling_)
                SSTabVisit_Click(k + 1);
        });
    buildChoice();
    Timer1 = new QTimer(this);
    // Only the interval, 2 seconds, is set here; the timer is not started.
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, &KarteForm::Timer1_Timer);
    // Esc: the choice frame's 中止 while it is shown, else the screen's 中断.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The key works while the focus is on the form or on one of its children.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, [this] {
        // The handlers are called directly and not through a button's click, which would respect
        // its enabled state; hence the isEnabled test for 中断.
        if (SSFrame1[1]->isVisible())
            SSCommand3_Click(5);
        else if (SSCommand1[3]->isEnabled())
            SSCommand1_Click(3);
    });
}

void KarteForm::buildHeader()
{
    // Everything in the header is a child of this frame, so showing or hiding the frame is enough
    // when the page changes.
    SSFrame1[0] = new QGroupBox(this);
    SSFrame1[0]->setObjectName(QStringLiteral("SSFrame1_0"));
    SSFrame1[0]->setGeometry(at(QStringLiteral("SSFrame1"), 0));
    for (int i = 0; i < 4; ++i) {
        ImText4[size_t(i)] = new ImText(SSFrame1[0]);
        ImText4[size_t(i)]->setObjectName(QStringLiteral("ImText4_%1").arg(i));
        ImText4[size_t(i)]->setGeometry(at(QStringLiteral("ImText4"), i));
        readOnly(ImText4[size_t(i)]);
    }
    // Index 5 follows the five visits at 0 to 4 in both ImDate2 and imNumber2. SSTabVisit_Click
    // copies the chosen visit's values into it.
    ImDate2[5] = new ImDate(SSFrame1[0]);
    ImDate2[5]->setObjectName(QStringLiteral("ImDate2_5"));
    ImDate2[5]->setGeometry(at(QStringLiteral("ImDate2"), 5));
    readOnly(ImDate2[5]);
    auto* km = new QLabel(QStringLiteral("受付時の走行距離"), SSFrame1[0]);
    km->setObjectName(QStringLiteral("Label3"));
    km->setGeometry(at(QStringLiteral("Label3")));
    imNumber2[5] = new ImNumber(SSFrame1[0]);
    imNumber2[5]->setObjectName(QStringLiteral("imNumber2_5"));
    imNumber2[5]->setGeometry(at(QStringLiteral("imNumber2"), 5));
    imNumber2[5]->setDisplayFormat(QStringLiteral("######0"));
    imNumber2[5]->setCaption(QStringLiteral("㎞"));
    readOnly(imNumber2[5]);
    const char16_t* arrows[2] = {u"◀", u"▶"};
    const char16_t* tips[2] = {u"ひとつ前の履歴を表示します｡", u"ひとつ後の履歴を表示します｡"};
    for (int i = 0; i < 2; ++i) {
        SSCommand2[size_t(i)] = new QPushButton(QString::fromUtf16(arrows[i]), SSFrame1[0]);
        SSCommand2[size_t(i)]->setObjectName(QStringLiteral("SSCommand2_%1").arg(i));
        SSCommand2[size_t(i)]->setToolTip(QString::fromUtf16(tips[i]));
        SSCommand2[size_t(i)]->setGeometry(at(QStringLiteral("SSCommand2"), i));
    }
    // Stays hidden until SSTab1_Click opens a history page.
    SSFrame1[0]->hide();
}

QWidget* KarteForm::buildCustomerPage()
{
    // Created without a parent; addTab in build() takes it over.
    auto* page = new QWidget;
    Picture2 = new QLabel(page);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    // Down to the lowest of the certificate screen's fields that this page takes.
    Picture2->setGeometry(at(QStringLiteral("Picture2")));
    Picture2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The certificate fields are created from the table's rows as children of Picture2, so their
    // coordinates count from the picture's corner. A field with no row stays null, which is why
    // the code that fills it tests the pointer.
    for (const print::ScreenPlace& p : places()) {
        if (p.area != u'C')
            continue;
        // As size_t a negative index would turn into a very large number and fail the range tests
        // below.
        const auto i = size_t(p.index);
        QWidget* w = nullptr;
        if (p.control == QStringLiteral("imText1") && i < imText1.size())
            w = imText1[i] = new ImText(Picture2);
        else if (p.control == QStringLiteral("ImText3"))
            w = ImText3 = new ImText(Picture2);
        else if (p.control == QStringLiteral("CSComboBox1") && i == 0) {
            w = CSComboBox1 = new ImText(Picture2);
            CSComboBox1->setReadOnly(true);
        } else if (p.control == QStringLiteral("imDate1") && i < imDate1.size())
            w = imDate1[i] = new ImDate(Picture2);
        else if (p.control == QStringLiteral("ImNumber1") && i < ImNumber1.size()) {
            w = ImNumber1[i] = new ImNumber(Picture2);
            // The table's text becomes the caption, brackets included; showSecondBrackets later
            // saves it as the full form before taking brackets away.
            ImNumber1[i]->setCaption(p.text);
            ImNumber1[i]->setDisplayFormat(QStringLiteral("#####0"));
        } else if (p.control == QStringLiteral("Label0") && i < Label0.size())
            w = Label0[i] = new QLabel(p.text, Picture2);
        else if (p.control == QStringLiteral("LvChoice1")) {
            w = LvChoice1 = new LvChoice(Picture2);
            // Value 1 shows L and value 2 shows kw. The choice is disabled because it only
            // displays the vehicle's unit.
            LvChoice1->setContents(QStringLiteral("1;L\r\n2;kw"));
            LvChoice1->setEnabled(false);
        }
        // Rows of the area that name a control this page does not use create nothing.
        if (!w)
            continue;
        w->setObjectName(p.control + QStringLiteral("_%1").arg(p.index));
        w->setGeometry(pixels(p));
        if (p.hidden)
            w->hide();
    }
    // The second values above their numbers take a smaller font.
    for (int i : {14, 15, 16, 20, 21, 22, 23})
        if (ImNumber1[size_t(i)]) {
            // applyFormats copies this font to the first value of a pair when both are shown, so
            // the two lines match.
            QFont f = ImNumber1[size_t(i)]->font();
            f.setPointSize(7);
            ImNumber1[size_t(i)]->setFont(f);
        }
    // All fields are locked first; the loop below then opens 14 to 19 again.
    for (ImText* t : imText1)
        if (t)
            readOnly(t);
    for (ImNumber* n : ImNumber1)
        if (n)
            readOnly(n);
    for (ImDate* d : imDate1)
        if (d)
            readOnly(d);
    if (ImText3)
        readOnly(ImText3);
    // Two groups of three, for fields 14 to 16 and 17 to 19: field 15, for example, takes 13
    // characters and field 19 takes 100.
    const int lengths[6] = {50, 13, 100, 50, 13, 100};
    for (int i = 14; i <= 19; ++i) {
        ImText* t = imText1[size_t(i)];
        if (!t)
            continue;
        t->setReadOnly(false);
        // A default palette removes the grey set by readOnly(), giving the white background that
        // the note SSPanel1 names as the sign of an editable field. The drop-down stays off.
        t->setPalette(QPalette());
        t->setMaxLength(lengths[i - 14]);
        // Routes the field's events through the form's eventFilter before the field handles them.
        t->installEventFilter(this);
    }
    // The code fields take digits only, typed or pasted (full-width ones narrowed); another character is
    // said.
    for (int i : {15, 18})
        imText1[size_t(i)]->setCharRule(
            ImText_NarrowingRule([](const QString&, QChar c) -> std::optional<QChar> {
                // Control characters below 32 pass along with the digits: '7' is kept, while 'A'
                // gives no value and is refused.
                if (c.unicode() < 32 || (c >= u'0' && c <= u'9'))
                    return c;
                return std::nullopt;
            }),
            ValueRule_DigitsRefusal());
    // The history, the editable contact fields, the insurance and certificate fields.
    auto* below = new QWidget(page);
    below->setObjectName(QStringLiteral("Frame2"));
    // The table gives only this block's outer place; the grid arranges what is inside it.
    below->setGeometry(at(QStringLiteral("Frame2")));
    auto* grid = new QGridLayout(below);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    auto* history = new QGroupBox(QStringLiteral("入庫歴（受付時）"));
    auto* hg = new QGridLayout(history);
    hg->setContentsMargins(4, 2, 4, 2);
    // One column per visit, the date above the mileage, at the same index 0 to 4 as the visit
    // tabs.
    for (int i = 0; i < 5; ++i) {
        ImDate2[size_t(i)] = new ImDate;
        ImDate2[size_t(i)]->setMinimumWidth(104);
        imNumber2[size_t(i)] = new ImNumber;
        imNumber2[size_t(i)]->setDisplayFormat(QStringLiteral("######0"));
        imNumber2[size_t(i)]->setCaption(QStringLiteral("㎞"));
        readOnly(ImDate2[size_t(i)]);
        readOnly(imNumber2[size_t(i)]);
        hg->addWidget(ImDate2[size_t(i)], 0, i);
        hg->addWidget(imNumber2[size_t(i)], 1, i);
    }
    grid->addWidget(history, 0, 0, 2, 1);
    // index is the place in imText2, not the order on the screen. The first four entries are the
    // editable ones and the only ones whose length is used; the last three, 9 to 11, are not
    // created here but on the result page.
    const struct {
        int index;
        const char16_t* caption;
        int length;
    } fields[12] = {
        {8, u"車両通称名", 20}, {6, u"依頼者TEL", 16}, {5, u"依頼者〒", 11},  {7, u"E-MAILｱﾄﾞﾚｽ", 50},
        {0, u"損保会社", 0},    {2, u"保険期間", 0},   {1, u"証明書番号", 0}, {3, u"適合証番号", 0},
        {4, u"標章交付", 0},    {9, u"", 0},           {10, u"", 0},          {11, u"", 0}};
    auto* contact = new QWidget;
    auto* cg = new QGridLayout(contact);
    cg->setContentsMargins(4, 4, 4, 4);
    auto* insurance = new QWidget;
    auto* ig = new QGridLayout(insurance);
    ig->setContentsMargins(4, 0, 4, 0);
    // Stops at nine, before the entries that belong to the result page.
    for (int k = 0; k < 9; ++k) {
        auto* t = new ImText;
        t->setObjectName(QStringLiteral("imText2_%1").arg(fields[k].index));
        imText2[size_t(fields[k].index)] = t;
        auto* caption = new QLabel(QString::fromUtf16(fields[k].caption));
        if (k < 4) {
            t->setMaxLength(fields[k].length);
            // The requester's postcode, phone and mail take the one rule of their kind.
            if (fields[k].index == 5)
                ValueEntry_Guard(t, ValueKind::PostCode, QStringLiteral("依頼者〒"));
            else if (fields[k].index == 6)
                ValueEntry_Guard(t, ValueKind::Phone, QStringLiteral("依頼者TEL"));
            else if (fields[k].index == 7)
                ValueEntry_Guard(t, ValueKind::MailAddress, QStringLiteral("E-MAILｱﾄﾞﾚｽ"));
            t->installEventFilter(this);
            // Two fields to a row, each taking a caption column and an entry column: k = 3 lands
            // in row 1, with the caption in column 2 and the field in column 3.
            cg->addWidget(caption, k / 2, (k % 2) * 2);
            cg->addWidget(t, k / 2, (k % 2) * 2 + 1);
        } else {
            readOnly(t);
            // Three fields to a row, counted from k = 4: k = 8 is the fifth of them and lands in
            // row 1, columns 2 and 3.
            ig->addWidget(caption, (k - 4) / 3, ((k - 4) % 3) * 2);
            ig->addWidget(t, (k - 4) / 3, ((k - 4) % 3) * 2 + 1);
        }
    }
    const char16_t* dates[3] = {u"適合証交付日", u"標章交付日", u"最終検査申請日"};
    for (int k = 0; k < 3; ++k) {
        ImDate2[size_t(6 + k)] = new ImDate;
        readOnly(ImDate2[size_t(6 + k)]);
        // The dates carry on where the texts stopped, hence the k + 2: k = 0 takes row 1, columns
        // 4 and 5, and k = 1 starts row 2 at column 0.
        ig->addWidget(new QLabel(QString::fromUtf16(dates[k])), 1 + (k + 2) / 3, ((k + 2) % 3) * 2);
        ig->addWidget(ImDate2[size_t(6 + k)], 1 + (k + 2) / 3, ((k + 2) % 3) * 2 + 1);
    }
    // Beside the history and as tall as it; the insurance block below spans both columns.
    grid->addWidget(contact, 0, 1, 2, 1);
    grid->addWidget(insurance, 2, 0, 1, 2);
    // Has no parent yet; the grid hands it to Frame2.
    SSPanel1 = note(
        QStringLiteral("依頼者、使用者、車両通称名など背景が白色の項目に限り修正・登録が可能です｡"), nullptr);
    grid->addWidget(SSPanel1, 3, 0);
    // Button 0 lives on this page, so it is shown and disabled together with SSTab1.
    SSCommand1[0] = new QPushButton(QStringLiteral(" 登録"));
    SSCommand1[0]->setObjectName(QStringLiteral("SSCommand1_0"));
    SSCommand1[0]->setToolTip(QStringLiteral("変更した氏名や住所などを登録します｡"));
    grid->addWidget(SSCommand1[0], 3, 1, Qt::AlignRight);
    return page;
}

QWidget* KarteForm::buildWorkPage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    visitTabs[0] = new QTabBar;
    v->addWidget(visitTabs[0]);
    auto* h = new QHBoxLayout;
    // The headings fix the number of columns, 4 and 5, and must match the cells that showGrid
    // builds for each grid.
    const QStringList heads[2] = {
        {QStringLiteral("番号"), QString(), QStringLiteral("作業指示"), QStringLiteral("処置")},
        {QStringLiteral("番号"), QString(), QStringLiteral("交換部品"), QStringLiteral("数量"),
         QStringLiteral("識別")}};
    for (int g = 0; g < 2; ++g) {
        // Starts without rows; showGrid sets their number for each visit.
        auto* t = new QTableWidget(0, int(heads[g].size()));
        t->setObjectName(QStringLiteral("TDBGrid1_%1").arg(g));
        t->setHorizontalHeaderLabels(heads[g]);
        // Column 1 holds the line's code name. It is hidden and not left out, so the data keeps
        // its column numbers.
        t->setColumnHidden(1, true);
        t->verticalHeader()->hide();
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        // The text column takes whatever width the others leave.
        t->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
        t->setColumnWidth(0, 44);
        TDBGrid1[size_t(g)] = t;
        // The work grid gets three fifths of the width, the parts grid two fifths.
        h->addWidget(t, g == 0 ? 3 : 2);
    }
    v->addLayout(h);
    return page;
}

QWidget* KarteForm::buildResultPage()
{
    auto* page = new QWidget;
    visitTabs[1] = new QTabBar(page);
    visitTabs[1]->setObjectName(QStringLiteral("SSTab3"));
    visitTabs[1]->setGeometry(at(QStringLiteral("SSTab3")));
    Picture4 = new QLabel(page);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture4->setGeometry(at(QStringLiteral("Picture4")));
    Picture4->setFrameShape(QFrame::Box);
    // A child of Picture4, so its place counts from that frame and it is hidden with it.
    Label2 = new QLabel(Picture4);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(at(QStringLiteral("Label2")));
    // The panel gets just the top-left corners of its two pictures; the sizes in the table are not
    // passed on.
    results = new measure::ResultPanel(page, at(QStringLiteral("Picture1")).topLeft(),
                                       at(QStringLiteral("Picture3")).topLeft());
    // Pointing at a value shows its pass criteria in ImText5; moving over the picture itself
    // brings the hint back.
    connect(results, &measure::ResultPanel::hovered, this, &KarteForm::Label1_MouseMove);
    connect(results, &measure::ResultPanel::pictureHovered, this, &KarteForm::Picture_MouseMove);
    imText0 = new QPlainTextEdit(page);
    imText0->setReadOnly(true);
    imText0->setObjectName(QStringLiteral("imText0"));
    imText0->setGeometry(at(QStringLiteral("imText0")));
    // Shown by showResults only when the result view has a text for it.
    imText0->hide();
    PlainEntry_AfterEdit(this, imText0, [this] {
        const int lines = int(imText0->toPlainText().split(u'\n').size());
        QFont f = imText0->font();
        // More lines get smaller type: up to 4 lines take 10 points, 5 take 8, 6 take 7 and more
        // take 6. An empty text splits into one empty line and so takes 10.
        f.setPointSize(lines <= 4 ? 10 : lines == 5 ? 8 : lines == 6 ? 7 : 6);
        imText0->setFont(f);
    });
    ImText5 = new QPlainTextEdit(page);
    ImText5->setReadOnly(true);
    ImText5->setObjectName(QStringLiteral("ImText5"));
    ImText5->setGeometry(at(QStringLiteral("ImText5")));
    auto* cert = new QWidget(page);
    cert->setObjectName(QStringLiteral("Frame3"));
    cert->setGeometry(at(QStringLiteral("Frame3")));
    auto* g = new QGridLayout(cert);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(1);
    const char16_t* captions[6] = {u"適合証番号", u"適合証交付日",   u"標章交付",
                                   u"標章交付日", u"最終検査申請日", u"検査員"};
    // The six rows mix texts and dates, and each kind fills its own array from 9 to 11: rows 0, 2
    // and 5 become imText2[9] to [11], rows 1, 3 and 4 become ImDate2[9] to [11]. showResults
    // relies on this order.
    for (int k = 0; k < 6; ++k) {
        g->addWidget(new QLabel(QString::fromUtf16(captions[k])), k, 0);
        // Both field kinds are line edits, so the shared steps after the branch go through this
        // one pointer.
        QLineEdit* f = nullptr;
        if (k == 1 || k == 3 || k == 4) {
            auto* d = new ImDate;
            ImDate2[size_t(k == 1 ? 9 : k == 3 ? 10 : 11)] = d;
            f = d;
        } else {
            auto* t = new ImText;
            imText2[size_t(k == 0 ? 9 : k == 2 ? 10 : 11)] = t;
            f = t;
        }
        f->setReadOnly(true);
        g->addWidget(f, k, 1);
    }
    return page;
}

QWidget* KarteForm::buildTyrePage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    visitTabs[2] = new QTabBar;
    v->addWidget(visitTabs[2]);
    auto* tyres = new QGroupBox(QStringLiteral("【 タイヤの残溝 】"));
    auto* pads = new QGroupBox(QStringLiteral("【 パッド/ライニングの残厚 】"));
    auto* tg = new QGridLayout(tyres);
    auto* pg = new QGridLayout(pads);
    const QString tip = QStringLiteral("ここへチェックマークを付けると記録簿に指定文字を印字します");
    // Builds one value with its tick and files both under the same index, which is also the index
    // in KarteTyrePad. Each index must be used once, or an earlier pair would lose its place in
    // the arrays.
    const auto field = [&](int index) {
        auto* box = new QWidget;
        auto* h = new QHBoxLayout(box);
        h->setContentsMargins(0, 0, 0, 0);
        auto* n = new ImNumber;
        n->setDisplayFormat(QStringLiteral("#0.0"));
        n->setCaption(QStringLiteral("mm"));
        readOnly(n);
        n->setMaximumWidth(90);
        auto* c = new QCheckBox;
        c->setToolTip(tip);
        c->setFocusPolicy(Qt::NoFocus);
        // Together with the missing focus this makes the tick display only. It stays enabled, so
        // it is not drawn greyed out.
        c->setAttribute(Qt::WA_TransparentForMouseEvents);
        ImNumber3[size_t(index)] = n;
        iCheck2[size_t(index)] = c;
        h->addWidget(c);
        h->addWidget(n);
        return box;
    };
    const char16_t* sides[4] = {u"左(内)", u"右(内)", u"左(外)", u"右(外)"};
    for (int k = 0; k < 4; ++k)
        tg->addWidget(new QLabel(QString::fromUtf16(sides[k])), 0, k + 1, Qt::AlignCenter);
    pg->addWidget(new QLabel(QStringLiteral("左")), 0, 1, Qt::AlignCenter);
    pg->addWidget(new QLabel(QStringLiteral("右")), 0, 2, Qt::AlignCenter);
    for (int i = 0; i < 4; ++i) {
        const QString axle = QString::fromUtf16(kAxles[i]);
        tg->addWidget(new QLabel(axle), i + 1, 0);
        // The order is inner left, inner right, outer left, outer right, as in the headings. For
        // axle 1 the treads are 2, 3, 18 and 19 and the pads 10 and 11; over four axles this
        // covers 0 to 23 without overlap.
        const int tread[4] = {2 * i, 2 * i + 1, 2 * i + 16, 2 * i + 17};
        for (int k = 0; k < 4; ++k)
            tg->addWidget(field(tread[k]), i + 1, k + 1);
        pg->addWidget(new QLabel(axle), i + 1, 0);
        pg->addWidget(field(2 * i + 8), i + 1, 1);
        pg->addWidget(field(2 * i + 9), i + 1, 2);
    }
    auto* h = new QHBoxLayout;
    h->addWidget(tyres, 3);
    h->addWidget(pads, 2);
    v->addLayout(h);
    // Takes up the spare height so that the groups stay at the top.
    v->addStretch();
    return page;
}

QWidget* KarteForm::buildMemoPage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    ImText6 = new QPlainTextEdit;
    ImText6->setObjectName(QStringLiteral("ImText6"));
    v->addWidget(ImText6);
    // A second register button. SSCommand1_Click treats 4 like 0, so either one saves the contact
    // fields and the memo together.
    SSCommand1[4] = new QPushButton(QStringLiteral(" 登録"));
    SSCommand1[4]->setObjectName(QStringLiteral("SSCommand1_4"));
    SSCommand1[4]->setToolTip(QStringLiteral("変更した氏名や住所などを登録します｡"));
    v->addWidget(SSCommand1[4], 0, Qt::AlignRight);
    return page;
}

void KarteForm::buildChoice()
{
    SSFrame1[1] = new QGroupBox(this);
    SSFrame1[1]->setObjectName(QStringLiteral("SSFrame1_1"));
    // Only the size is taken from the table; SSCommand1_Click centres the frame each time it
    // opens.
    SSFrame1[1]->resize(at(QStringLiteral("SSFrame1"), 1).size());
    // The frame lies over the pages, which would show through without a filled background.
    SSFrame1[1]->setAutoFillBackground(true);
    SSPanel0 = new QLabel(SSFrame1[1]);
    SSPanel0->setObjectName(QStringLiteral("SSPanel0"));
    SSPanel0->setGeometry(at(QStringLiteral("SSPanel0")));
    SSPanel0->setAlignment(Qt::AlignCenter);
    SSPanel0->setStyleSheet(QStringLiteral("background:#000080;color:white;font-weight:bold;"));
    SSPanel0->installEventFilter(this);
    const char16_t* frames[2] = {u"整備内容", u"検査結果"};
    // Group 0 holds the work sections, group 1 the inspection sections, each with one tick per
    // visit.
    for (int f = 0; f < 2; ++f) {
        QGroupBox* box = SSFrame1[size_t(2 + f)] = new QGroupBox(QString::fromUtf16(frames[f]), SSFrame1[1]);
        box->setObjectName(QStringLiteral("SSFrame1_%1").arg(2 + f));
        box->setGeometry(at(QStringLiteral("SSFrame1"), 2 + f));
        for (int i = 0; i < 5; ++i) {
            // The group adds 5 to the visit: the inspection tick of the third visit is 2 + 5 = 7.
            // Form_Activate and followValues count the same way.
            LvChoice* c = LvCheck1[size_t(i + 5 * f)] = new LvChoice(box);
            c->setObjectName(QStringLiteral("LvCheck1_%1").arg(i + 5 * f));
            // The choice has no text yet; Form_Activate adds the visit's date as its caption.
            c->setContents(QStringLiteral("1;"));
            c->setGeometry(at(QStringLiteral("LvCheck1"), i + 5 * f));
        }
        const char16_t* both[2] = {u"全選択", u"全解除"};
        for (int k = 0; k < 2; ++k) {
            // Buttons 0 and 1 select and clear the work group, 2 and 3 the inspection group.
            QPushButton* b = SSCommand3[size_t(2 * f + k)] =
                new QPushButton(QString::fromUtf16(both[k]), box);
            b->setGeometry(at(QStringLiteral("SSCommand3"), 2 * f + k));
        }
    }
    // The entries stand in the order of creation, which Qt also uses as the default Tab order, so
    // the index is given with each one and not counted.
    const struct {
        int index;
        const char16_t* caption;
    } bottom[4] = {{6, u"全選択"}, {7, u"全解除"}, {4, u"決定"}, {5, u"中止"}};
    for (int k = 0; k < 4; ++k) {
        QPushButton* b = SSCommand3[size_t(bottom[k].index)] =
            new QPushButton(QString::fromUtf16(bottom[k].caption), SSFrame1[1]);
        b->setGeometry(at(QStringLiteral("SSCommand3"), bottom[k].index));
    }
    // Runs once all eight exist, four made inside the groups and four at the bottom, and gives
    // each the index SSCommand3_Click receives.
    for (int i = 0; i < 8; ++i) {
        SSCommand3[size_t(i)]->setObjectName(QStringLiteral("SSCommand3_%1").arg(i));
        connect(SSCommand3[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand3_Click(i); });
        focus_->watch(SSCommand3[size_t(i)]);
    }
    // Stays hidden until a print or preview asks for the sections.
    SSFrame1[1]->hide();
}

} // namespace lm::reports
