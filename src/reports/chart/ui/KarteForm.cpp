#include "reports/chart/ui/KarteForm.h"

#include "base/era_dates.h"
#include "base/files.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/Preview.h"
#include "controls/button_focus.h"
#include "lmstool/code_list.h"
#include "lmstool/ui/PostalLookupDialog.h"
#include "lmstool/ui/VehicleSearchDialog.h"
#include "lmstool/ui/form_dropdowns.h"
#include "measure/result_stdtext.h"
#include "measure/ui/result_panel.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "print/screen_picture.h"
#include "recordbook/ui/screen_return.h"
#include "service/screens/afm_logic.h"
#include "service/screens/skr_load.h"
#include "settings/mesinit_settings.h"
#include "settings/paper_sizes.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "store/job_db.h"
#include "vehicle/vehicle_id.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::reports
{

namespace
{

constexpr int kTw = print::kTwipsPerPixel;
const QString kKarteTitle = QStringLiteral("車両カルテ");
const QString kHint = QStringLiteral("計測値にマウスのカーソルを合わせると現時点の合否基準が表示されます｡");
const QString kReadOnlyNote =
    QStringLiteral("この機能は参照と印字のみに限定されているため表示されている内容は変更できません｡");
const QString kMemoNote =
    QStringLiteral("合計40行分の任意の文字列を入力できます｡改行だけでも1行として扱われます｡");
const QString kSheet = QStringLiteral("カルテ(車歴管理票)");
const char16_t* const kPageCaptions[5] = {u"顧客車両情報", u"整備内容", u"検査結果", u"タイヤ残溝/パッド残圧",
                                          u"フリーメモ"};
const char16_t* const kAxles[4] = {u"前々", u"前後", u"後前", u"後々"};

// The certificate page's places: area C of the certificate screen's table.
const QVector<print::ScreenPlace>& places()
{
    static const QVector<print::ScreenPlace> table = [] {
        QFile f(QStringLiteral(":/reports/DoitForm.tsv"));
        return f.open(QIODevice::ReadOnly) ? print::ScreenPlaces_Parse(f.readAll())
                                           : QVector<print::ScreenPlace>{};
    }();
    return table;
}

QRect pixels(const print::ScreenPlace& p)
{
    return QRect(p.left / kTw, p.top / kTw, p.width / kTw, p.height / kTw);
}

// A field only for reading: grey behind its text, no caret.
template <typename Field> void readOnly(Field* f)
{
    f->setReadOnly(true);
    f->setDropDownEnabled(false);
    QPalette p = f->palette();
    p.setColor(QPalette::Base, QColor(0xE8, 0xE8, 0xE8));
    f->setPalette(p);
}

QLabel* note(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setWordWrap(true);
    l->setMargin(4);
    return l;
}

// The certificate picture cut to `height`: its blank foot below the lowest field drops out and its last
// rows, the frame's bottom rule, close it again.
QPixmap closedAt(const QPixmap& picture, int height)
{
    constexpr int kRule = 4;
    if (picture.isNull() || picture.height() <= height || height <= kRule)
        return picture;
    QPixmap out(picture.width(), height);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.drawPixmap(0, 0, picture, 0, 0, picture.width(), height - kRule);
    p.drawPixmap(0, height - kRule, picture, 0, picture.height() - kRule, picture.width(), kRule);
    return out;
}

QString imDateText(const ImDate* d)
{
    return d->Value().isNull() ? QString() : d->text();
}

void setDate(ImDate* field, const QDate& date)
{
    // An empty stored date shows nothing.
    field->setValue(date.isValid() ? QVariant(date) : QVariant());
}

} // namespace

KarteForm::KarteForm() : Screen(ScreenId::KarteForm)
{
    guardsEntries = true;
    setWindowTitle(kKarteTitle);
    showGuidePanel = true;
    build();
}

KarteForm::~KarteForm() = default;

void KarteForm::build()
{
    // Fits the program's 1024 x 768 window below its menu and above its status bar, the sub-window's
    // frame included: the print buttons share the header row and the note sits beside the page tabs.
    setFixedSize(1016, 692);
    focus_ = new ButtonFocusColour(this);
    buildHeader();
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(4, 54, 1008, 636);
    SSTab1->addTab(buildCustomerPage(), QString::fromUtf16(kPageCaptions[0]));
    SSTab1->addTab(buildWorkPage(), QString::fromUtf16(kPageCaptions[1]));
    SSTab1->addTab(buildResultPage(), QString::fromUtf16(kPageCaptions[2]));
    SSTab1->addTab(buildTyrePage(), QString::fromUtf16(kPageCaptions[3]));
    SSTab1->addTab(buildMemoPage(), QString::fromUtf16(kPageCaptions[4]));
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] {
        if (!filling_)
            SSTab1_Click();
    });
    // The note of the history and memo pages: one line in the tab row, right of the page tabs.
    SSPanel2 = note(QString(), nullptr);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    SSPanel2->setWordWrap(false);
    SSPanel2->setMargin(1);
    SSTab1->setCornerWidget(SSPanel2, Qt::TopRightCorner);
    SSPanel2->hide();
    const char16_t* captions[3] = {u" 印字", u" ﾌﾟﾚﾋﾞｭｰ", u" 中断"};
    const char16_t* tags[3] = {u"印字", u"プレビュー", u"中断"};
    const char16_t* tips[3] = {u"カルテを印字します｡", u"カルテを印刷プレビュー表示します｡",
                               u"カルテ処理を中断します｡"};
    for (int i = 1; i <= 3; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(captions[i - 1]), this);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        b->setProperty("tag", QString::fromUtf16(tags[i - 1]));
        b->setToolTip(QString::fromUtf16(tips[i - 1]));
        b->setGeometry(752 + (i - 1) * 88, 6, 84, 40);
        SSCommand1[size_t(i)] = b;
    }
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
            if (!filling_)
                SSTabVisit_Click(k + 1);
        });
    buildChoice();
    Timer1 = new QTimer(this);
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, &KarteForm::Timer1_Timer);
    // Esc: the choice frame's 中止 while it is shown, else the screen's 中断.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, [this] {
        if (SSFrame1[1]->isVisible())
            SSCommand3_Click(5);
        else if (SSCommand1[3]->isEnabled())
            SSCommand1_Click(3);
    });
}

void KarteForm::buildHeader()
{
    SSFrame1[0] = new QGroupBox(this);
    SSFrame1[0]->setObjectName(QStringLiteral("SSFrame1_0"));
    SSFrame1[0]->setGeometry(4, 2, 740, 48);
    const int left[4] = {180 / kTw, 1440 / kTw, 140, 166}, width[4] = {60, 40, 22, 50};
    for (int i = 0; i < 4; ++i) {
        ImText4[size_t(i)] = new ImText(SSFrame1[0]);
        ImText4[size_t(i)]->setGeometry(left[i], 14, width[i], 26);
        readOnly(ImText4[size_t(i)]);
    }
    ImDate2[5] = new ImDate(SSFrame1[0]);
    ImDate2[5]->setGeometry(232, 14, 150, 26);
    readOnly(ImDate2[5]);
    auto* km = new QLabel(QStringLiteral("受付時の走行距離"), SSFrame1[0]);
    km->setGeometry(392, 14, 110, 26);
    imNumber2[5] = new ImNumber(SSFrame1[0]);
    imNumber2[5]->setGeometry(502, 14, 110, 26);
    imNumber2[5]->setDisplayFormat(QStringLiteral("######0"));
    imNumber2[5]->setCaption(QStringLiteral("㎞"));
    readOnly(imNumber2[5]);
    const char16_t* arrows[2] = {u"◀", u"▶"};
    const char16_t* tips[2] = {u"ひとつ前の履歴を表示します｡", u"ひとつ後の履歴を表示します｡"};
    for (int i = 0; i < 2; ++i) {
        SSCommand2[size_t(i)] = new QPushButton(QString::fromUtf16(arrows[i]), SSFrame1[0]);
        SSCommand2[size_t(i)]->setObjectName(QStringLiteral("SSCommand2_%1").arg(i));
        SSCommand2[size_t(i)]->setToolTip(QString::fromUtf16(tips[i]));
        SSCommand2[size_t(i)]->setGeometry(626 + 54 * i, 8, 50, 34);
    }
    SSFrame1[0]->hide();
}

QWidget* KarteForm::buildCustomerPage()
{
    auto* page = new QWidget;
    Picture2 = new QLabel(page);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    // Down to the lowest of the certificate screen's fields that this page takes.
    Picture2->setGeometry(2, 2, 14985 / kTw, 416);
    Picture2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (const print::ScreenPlace& p : places()) {
        if (p.area != u'C')
            continue;
        const auto i = size_t(p.index);
        QWidget* w = nullptr;
        if (p.control == QStringLiteral("imText1") && i < imText1.size())
            w = imText1[i] = new ImText(Picture2);
        else if (p.control == QStringLiteral("ImText3"))
            w = ImText3 = new ImText(Picture2);
        else if (p.control == QStringLiteral("imDate1") && i < imDate1.size())
            w = imDate1[i] = new ImDate(Picture2);
        else if (p.control == QStringLiteral("ImNumber1") && i < ImNumber1.size()) {
            w = ImNumber1[i] = new ImNumber(Picture2);
            ImNumber1[i]->setCaption(p.text);
            ImNumber1[i]->setDisplayFormat(QStringLiteral("#####0"));
        } else if (p.control == QStringLiteral("Label0") && i < Label0.size())
            w = Label0[i] = new QLabel(p.text, Picture2);
        else if (p.control == QStringLiteral("LvChoice1")) {
            w = LvChoice1 = new LvChoice(Picture2);
            LvChoice1->setContents(QStringLiteral("1;L\r\n2;kw"));
            LvChoice1->setEnabled(false);
        }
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
            QFont f = ImNumber1[size_t(i)]->font();
            f.setPointSize(7);
            ImNumber1[size_t(i)]->setFont(f);
        }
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
    const int lengths[6] = {50, 13, 100, 50, 13, 100};
    for (int i = 14; i <= 19; ++i) {
        ImText* t = imText1[size_t(i)];
        if (!t)
            continue;
        t->setReadOnly(false);
        t->setPalette(QPalette());
        t->setMaxLength(lengths[i - 14]);
        t->installEventFilter(this);
    }
    // The history, the editable contact fields, the insurance and certificate fields.
    auto* below = new QWidget(page);
    below->setGeometry(2, 420, 998, 164);
    auto* grid = new QGridLayout(below);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    auto* history = new QGroupBox(QStringLiteral("入庫歴（受付時）"));
    auto* hg = new QGridLayout(history);
    hg->setContentsMargins(4, 2, 4, 2);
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
    for (int k = 0; k < 9; ++k) {
        auto* t = new ImText;
        t->setObjectName(QStringLiteral("imText2_%1").arg(fields[k].index));
        imText2[size_t(fields[k].index)] = t;
        auto* caption = new QLabel(QString::fromUtf16(fields[k].caption));
        if (k < 4) {
            t->setMaxLength(fields[k].length);
            t->installEventFilter(this);
            cg->addWidget(caption, k / 2, (k % 2) * 2);
            cg->addWidget(t, k / 2, (k % 2) * 2 + 1);
        } else {
            readOnly(t);
            ig->addWidget(caption, (k - 4) / 3, ((k - 4) % 3) * 2);
            ig->addWidget(t, (k - 4) / 3, ((k - 4) % 3) * 2 + 1);
        }
    }
    const char16_t* dates[3] = {u"適合証交付日", u"標章交付日", u"最終検査申請日"};
    for (int k = 0; k < 3; ++k) {
        ImDate2[size_t(6 + k)] = new ImDate;
        readOnly(ImDate2[size_t(6 + k)]);
        ig->addWidget(new QLabel(QString::fromUtf16(dates[k])), 1 + (k + 2) / 3, ((k + 2) % 3) * 2);
        ig->addWidget(ImDate2[size_t(6 + k)], 1 + (k + 2) / 3, ((k + 2) % 3) * 2 + 1);
    }
    grid->addWidget(contact, 0, 1, 2, 1);
    grid->addWidget(insurance, 2, 0, 1, 2);
    SSPanel1 = note(
        QStringLiteral("依頼者、使用者、車両通称名など背景が白色の項目に限り修正・登録が可能です｡"), nullptr);
    grid->addWidget(SSPanel1, 3, 0);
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
    const QStringList heads[2] = {
        {QStringLiteral("番号"), QString(), QStringLiteral("作業指示"), QStringLiteral("処置")},
        {QStringLiteral("番号"), QString(), QStringLiteral("交換部品"), QStringLiteral("数量"),
         QStringLiteral("識別")}};
    for (int g = 0; g < 2; ++g) {
        auto* t = new QTableWidget(0, int(heads[g].size()));
        t->setObjectName(QStringLiteral("TDBGrid1_%1").arg(g));
        t->setHorizontalHeaderLabels(heads[g]);
        t->setColumnHidden(1, true);
        t->verticalHeader()->hide();
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
        t->setColumnWidth(0, 44);
        TDBGrid1[size_t(g)] = t;
        h->addWidget(t, g == 0 ? 3 : 2);
    }
    v->addLayout(h);
    return page;
}

QWidget* KarteForm::buildResultPage()
{
    auto* page = new QWidget;
    visitTabs[1] = new QTabBar(page);
    visitTabs[1]->setGeometry(4, 2, 620, 28);
    Picture4 = new QLabel(page);
    Picture4->setGeometry(634, 2, 366, 28);
    Picture4->setFrameShape(QFrame::Box);
    Label2 = new QLabel(Picture4);
    Label2->setGeometry(4, 2, 358, 24);
    results = new measure::ResultPanel(page, {4, 32}, {834, 498});
    connect(results, &measure::ResultPanel::hovered, this, &KarteForm::Label1_MouseMove);
    connect(results, &measure::ResultPanel::pictureHovered, this, &KarteForm::Picture_MouseMove);
    imText0 = new QPlainTextEdit(page);
    imText0->setReadOnly(true);
    imText0->setGeometry(24, 412, 420, 76);
    imText0->hide();
    connect(imText0, &QPlainTextEdit::textChanged, this, [this] {
        const int lines = int(imText0->toPlainText().split(u'\n').size());
        QFont f = imText0->font();
        f.setPointSize(lines <= 4 ? 10 : lines == 5 ? 8 : lines == 6 ? 7 : 6);
        imText0->setFont(f);
    });
    ImText5 = new QPlainTextEdit(page);
    ImText5->setReadOnly(true);
    ImText5->setGeometry(4, 490, 520, 112);
    auto* cert = new QWidget(page);
    cert->setGeometry(530, 490, 300, 116);
    auto* g = new QGridLayout(cert);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(1);
    const char16_t* captions[6] = {u"適合証番号", u"適合証交付日",   u"標章交付",
                                   u"標章交付日", u"最終検査申請日", u"検査員"};
    for (int k = 0; k < 6; ++k) {
        g->addWidget(new QLabel(QString::fromUtf16(captions[k])), k, 0);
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
    SSFrame1[1]->resize(540, 300);
    SSFrame1[1]->setAutoFillBackground(true);
    SSPanel0 = new QLabel(SSFrame1[1]);
    SSPanel0->setGeometry(2, 2, 536, 28);
    SSPanel0->setAlignment(Qt::AlignCenter);
    SSPanel0->setStyleSheet(QStringLiteral("background:#000080;color:white;font-weight:bold;"));
    SSPanel0->installEventFilter(this);
    const char16_t* frames[2] = {u"整備内容", u"検査結果"};
    for (int f = 0; f < 2; ++f) {
        QGroupBox* box = SSFrame1[size_t(2 + f)] = new QGroupBox(QString::fromUtf16(frames[f]), SSFrame1[1]);
        box->setGeometry(10 + 265 * f, 36, 255, 206);
        for (int i = 0; i < 5; ++i) {
            LvChoice* c = LvCheck1[size_t(i + 5 * f)] = new LvChoice(box);
            c->setObjectName(QStringLiteral("LvCheck1_%1").arg(i + 5 * f));
            c->setContents(QStringLiteral("1;"));
            c->setGeometry(12, 22 + 28 * i, 230, 26);
        }
        const char16_t* both[2] = {u"全選択", u"全解除"};
        for (int k = 0; k < 2; ++k) {
            QPushButton* b = SSCommand3[size_t(2 * f + k)] =
                new QPushButton(QString::fromUtf16(both[k]), box);
            b->setGeometry(12 + 118 * k, 166, 110, 32);
        }
    }
    const struct {
        int index;
        const char16_t* caption;
    } bottom[4] = {{6, u"全選択"}, {7, u"全解除"}, {4, u"決定"}, {5, u"中止"}};
    for (int k = 0; k < 4; ++k) {
        QPushButton* b = SSCommand3[size_t(bottom[k].index)] =
            new QPushButton(QString::fromUtf16(bottom[k].caption), SSFrame1[1]);
        b->setGeometry(10 + 132 * k, 252, 124, 38);
    }
    for (int i = 0; i < 8; ++i) {
        SSCommand3[size_t(i)]->setObjectName(QStringLiteral("SSCommand3_%1").arg(i));
        connect(SSCommand3[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand3_Click(i); });
        focus_->watch(SSCommand3[size_t(i)]);
    }
    SSFrame1[1]->hide();
}

void KarteForm::Form_Load()
{
    Form_LockDropDowns(this);
    const QString bmp = settings::paths().BmpDir;
    const auto icon = [&](QPushButton* b, const char16_t* file) {
        const QString path = Picture_Path(bmp, QString::fromUtf16(file));
        if (QFile::exists(path))
            b->setIcon(QIcon(path));
    };
    icon(SSCommand1[0], u"登録.gif");
    icon(SSCommand1[4], u"登録.gif");
    icon(SSCommand1[1], u"印刷.gif");
    icon(SSCommand1[2], u"印刷ﾌﾟﾚﾋﾞｭｰ.gif");
    icon(SSCommand1[3], u"中断.gif");
    Picture2->setPixmap(
        closedAt(QPixmap(Picture_Path(bmp, QStringLiteral("検査証.gif"))), Picture2->height()));
    preview_ = std::make_unique<Preview>();
    connect(preview_.get(), &Preview::PrevBtnClick, this, &KarteForm::Preview_PrevBtnClick);
    hint_ = kHint;
    ImText5->setPlainText(kHint);
    PrintMode = -1;
    const bool dup = settings::prtIni().cond1.I[settings::prtinit::c1::kKarteDupForm] != 0;
    KarteLayout = dup ? QStringLiteral("カルテ(ヴァントレル)") : QStringLiteral("カルテ(白紙A4縦)");
    bool layoutLoaded = QFileInfo::exists(print::layoutFilePath(KarteLayout));
    if (layoutLoaded) {
        try {
            print::Layout_Load(KarteLayout, false);
        } catch (const print::LayoutError&) {
            layoutLoaded = false;
        }
    }
    layoutOk_ = layoutLoaded;
    SSCommand1[1]->setEnabled(layoutLoaded);
    SSCommand1[2]->setEnabled(layoutLoaded);
    first_ = true;
    runState().WorkAbort = false;
}

void KarteForm::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            Form_Activate();
    });
}

void KarteForm::Form_Activate()
{
    placeInArea(1000);
    if (!first_ || closing_)
        return;
    RunState& rs = runState();
    QString shown, stored;
    if (rs.SearchOpen != 0) {
        // The board's vehicle search has chosen the vehicle.
        rs.SearchOpen = 0;
        stored = RegNo_Convert(rs.CurCarId, 1);
        const service::ServiceHooks& hooks = service::serviceHooks();
        shown = hooks.curCarIdDisp ? hooks.curCarIdDisp() : rs.CurCarId;
    } else {
        VehicleSearchDialog dialog(this, SearchFromChart);
        dialog.setSindanLimit(settings::prtIni().SindanLimit());
        dialog.setScheduleVariant(settings::prtIni().SindanLimit());
        dialog.exec();
        if (dialog.resultCode() != 0) {
            first_ = false;
            closeScreen();
            return;
        }
        stored = dialog.searchCarId();
        shown = dialog.carIdDisp();
    }
    d_ = KarteData{};
    d_.carId = RegNo_Convert(stored, 0);
    fillPlates(shown, stored);
    if (!Karte_LoadCar(d_)) {
        first_ = false;
        closeScreen();
        return;
    }
    fillCustomerPage();
    filling_ = true;
    for (int i = 0; i < 5; ++i) {
        const QString text = imDateText(ImDate2[size_t(i)]);
        const bool visit = !ImDate2[size_t(i)]->Value().isNull();
        for (QTabBar* bar : visitTabs) {
            if (bar->count() <= i)
                bar->addTab(text);
            bar->setTabText(i, text);
            bar->setTabEnabled(i, visit);
        }
        for (int k : {i, i + 5}) {
            LvCheck1[size_t(k)]->setContents(QStringLiteral("1;") + text);
            LvCheck1[size_t(k)]->setEnabled(visit);
            if (visit)
                LvCheck1[size_t(k)]->setValue(QStringLiteral("1"));
        }
    }
    for (QTabBar* bar : visitTabs)
        bar->setCurrentIndex(0);
    SSTab1->setCurrentIndex(std::clamp(open_.mode, 0, 4));
    filling_ = false;
    first_ = false;
    SSTab1_Click();
}

void KarteForm::fillPlates(const QString& shown, const QString& storedId)
{
    bool classFirst = false;
    const std::array<QString, 4> boxes = service::Plate_Boxes(shown, storedId, classFirst);
    for (int i = 0; i < 4; ++i) {
        imText1[size_t(i)]->setText(boxes[size_t(i)]);
        ImText4[size_t(i)]->setText(boxes[size_t(i)]);
    }
    const auto at = [](QWidget* w, int twips) { w->move(twips / kTw, w->y()); };
    if (!classFirst) {
        at(imText1[0], 90);
        at(ImText4[0], 180);
        at(imText1[1], 1245);
        at(ImText4[1], 1440);
        imText1[0]->raise();
        ImText4[0]->raise();
    } else {
        at(imText1[1], 90);
        at(ImText4[1], 180);
        at(imText1[0], 705);
        at(ImText4[0], 930);
        imText1[1]->raise();
        ImText4[1]->raise();
    }
}

void KarteForm::fillCustomerPage()
{
    filling_ = true;
    page_ = Karte_FillPage(d_, settings::prtIni().KirokuboVersion());
    for (int i = 4; i < 22; ++i)
        if (imText1[size_t(i)]) {
            imText1[size_t(i)]->setText(page_.imText1[size_t(i)]);
            imText1[size_t(i)]->setTag(page_.tag1[size_t(i)]);
        }
    ImText3->setText(page_.capacity);
    for (int i = 1; i <= 23; ++i)
        if (ImNumber1[size_t(i)])
            ImNumber1[size_t(i)]->setValue(page_.number1[size_t(i)] ? QVariant(*page_.number1[size_t(i)])
                                                                    : QVariant());
    showSecondBrackets();
    LvChoice1->setValue(page_.kw);
    for (int i = 0; i < 3; ++i)
        setDate(imDate1[size_t(i)], page_.date1[size_t(i)]);
    for (int i : {0, 1, 2, 3, 4, 6, 7, 8})
        setDate(ImDate2[size_t(i)], page_.date2[size_t(i)]);
    for (int i = 0; i < 5; ++i)
        imNumber2[size_t(i)]->setValue(page_.mileage[size_t(i)]);
    for (int i = 0; i <= 8; ++i)
        imText2[size_t(i)]->setText(page_.imText2[size_t(i)]);
    ImText6->setPlainText(page_.memo);
    Picture4->setVisible(d_.BodyShapeNo != 1);
    applyFormats();
    filling_ = false;
}

// The bracketed second capacity, load and gross weight with their brackets: a vehicle without one shows
// neither the value nor its brackets, only the unit. The brackets are the captions of the value's own box
// (closing) and of the box before it (opening).
void KarteForm::showSecondBrackets()
{
    const int seconds[3][2] = {{1, -1}, {3, 2}, {6, 5}};
    const auto caption = [](ImNumber* n, bool bracketed) {
        if (!n)
            return;
        if (!n->property("bracketedCaption").isValid())
            n->setProperty("bracketedCaption", n->Caption());
        QString text = n->property("bracketedCaption").toString();
        if (!bracketed)
            text.remove(u'(').remove(u')').remove(u'（').remove(u'）');
        n->setCaption(text);
    };
    for (const auto& pair : seconds) {
        const bool shown = page_.number1[size_t(pair[0])].has_value();
        caption(ImNumber1[size_t(pair[0])], shown);
        if (pair[1] >= 0)
            caption(ImNumber1[size_t(pair[1])], shown);
    }
}

void KarteForm::applyFormats()
{
    imDate1[1]->setDisplayFormat(page_.firstRegFormat);
    imDate1[1]->setFormat(page_.firstRegFormat);
    setDate(imDate1[1], page_.date1[1]);
    // Second dimensions above the first ones.
    for (int i = 0; i < 3; ++i) {
        ImNumber* first = ImNumber1[size_t(7 + i)];
        ImNumber* second = ImNumber1[size_t(14 + i)];
        second->setVisible(page_.secondDims);
        const QRect s = second->geometry();
        QFont f = second->font();
        if (page_.secondDims) {
            first->setGeometry(s.x(), s.bottom() + 1, s.width(), s.height());
            first->setFont(f);
        } else {
            first->setGeometry(s.x(), s.y(), s.width(), 2 * s.height());
            first->setFont(font());
        }
    }
    // The bracketed second values above 1, 3, 4 and 6.
    const int pairs[4][2] = {{1, 20}, {3, 21}, {4, 22}, {6, 23}};
    for (int k = 0; k < 4; ++k) {
        ImNumber* first = ImNumber1[size_t(pairs[k][0])];
        ImNumber* second = ImNumber1[size_t(pairs[k][1])];
        second->setVisible(page_.bracketValues);
        // A second-row value the vehicle does not have shows without its closing bracket.
        Label0[size_t(k)]->setVisible(page_.bracketValues && page_.number1[size_t(pairs[k][1])].has_value());
        const QRect s = second->geometry();
        if (page_.bracketValues) {
            first->setGeometry(s.x(), s.bottom() + 1, s.width(), s.height());
            first->setFont(second->font());
        } else {
            first->setGeometry(s.x(), s.y(), s.width(), 2 * s.height());
            first->setFont(font());
        }
    }
}

void KarteForm::selectPage(int page)
{
    if (SSTab1->currentIndex() != page)
        SSTab1->setCurrentIndex(page);
    else
        SSTab1_Click();
}

void KarteForm::selectVisit(int page, int tab)
{
    QTabBar* bar = visitTabs[size_t(page - 1)];
    if (bar->currentIndex() != tab) {
        bar->setCurrentIndex(tab);
        if (bar->currentIndex() == tab)
            return;
    }
    SSTabVisit_Click(page);
}

void KarteForm::SSTab1_Click()
{
    if (first_ || closing_)
        return;
    const int page = SSTab1->currentIndex();
    const bool history = page >= 1 && page <= 3;
    SSFrame1[0]->setVisible(history);
    SSPanel2->setVisible(page != 0);
    if (history)
        SSPanel2->setText(kReadOnlyNote);
    else if (page == 4)
        SSPanel2->setText(kMemoNote);
    const Qt::FocusPolicy tabStop = page == 0 || page == 4 ? Qt::StrongFocus : Qt::ClickFocus;
    SSCommand1[0]->setFocusPolicy(tabStop);
    for (int i = 14; i <= 19; ++i)
        imText1[size_t(i)]->setFocusPolicy(tabStop);
    for (int i = 5; i <= 8; ++i)
        imText2[size_t(i)]->setFocusPolicy(tabStop);
    if (history)
        SSTabVisit_Click(page);
    else if (page == 4 && ImText6->isEnabled())
        ImText6->setFocus();
}

void KarteForm::SSTabVisit_Click(int page)
{
    if (first_ || closing_)
        return;
    const int t = visitTabs[size_t(page - 1)]->currentIndex();
    if (t < 0)
        return;
    ImDate2[5]->setValue(ImDate2[size_t(t)]->Value());
    imNumber2[5]->setValue(imNumber2[size_t(t)]->Value());
    SSCommand2[0]->setEnabled(t > 0);
    SSCommand2[1]->setEnabled(t < 4 && !ImDate2[size_t(t + 1)]->Value().isNull());
    const int slot = t + 1;
    if (page == 1) {
        if (!Karte_LoadSagyo(d_, slot)) {
            closeScreen();
            return;
        }
        showGrid(0, Karte_FillSiji(d_.work));
        if (!Karte_LoadBuhin(d_, slot)) {
            closeScreen();
            return;
        }
        showGrid(1, Karte_FillBuhin(d_.parts, d_.service, env::today()));
        return;
    }
    if (!Karte_LoadKensa(d_, slot)) {
        closeScreen();
        return;
    }
    if (page == 2) {
        if (!Karte_ResultShow(d_, result_)) {
            closeScreen();
            return;
        }
        showResults();
    }
    const KarteTyrePad tp = Karte_FillTyrePad(d_.kensa);
    for (int i = 0; i < 24; ++i) {
        ImNumber3[size_t(i)]->setValue(tp.value[size_t(i)]);
        iCheck2[size_t(i)]->setChecked(tp.isNew[size_t(i)]);
    }
}

void KarteForm::showResults()
{
    results->show(result_);
    const measure::ResultView& v = result_.view;
    Label2->setText(v.Label2[1].caption);
    imText0->setVisible(v.imText0.visible);
    if (v.imText0.visible) {
        imText0->setPlainText(QString(v.imText0.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        imText0->raise();
    }
    const KarteVisitCert c = Karte_VisitCert(d_.kensa);
    imText2[9]->setText(c.certNo);
    imText2[10]->setText(c.stickerIssued);
    imText2[11]->setText(c.inspector);
    setDate(ImDate2[9], c.certDate);
    setDate(ImDate2[10], c.stickerDate);
    setDate(ImDate2[11], c.applicationDate);
}

void KarteForm::showGrid(int grid, const QVector<KarteGridRow>& rows)
{
    QTableWidget* t = TDBGrid1[size_t(grid)];
    t->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const KarteGridRow& row = rows[r];
        QStringList cells{QString::number(row.no), row.name, row.text};
        if (grid == 1)
            cells << QString::number(double(row.quantity), 'f', 1);
        cells << row.mark;
        for (int c = 0; c < cells.size(); ++c)
            t->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
}

void KarteForm::SSCommand2_Click(int index)
{
    const int page = SSTab1->currentIndex();
    if (page < 1 || page > 3)
        return;
    QTabBar* bar = visitTabs[size_t(page - 1)];
    const int t = bar->currentIndex() + (index == 0 ? -1 : 1);
    if (t < 0 || t > 4)
        return;
    selectVisit(page, t);
}

void KarteForm::Label1_MouseMove(int index)
{
    if (SSTab1->currentIndex() != 2)
        return;
    const measure::StdTextInput in{result_.vehicle,         result_.kensa,     result_.model,
                                   result_.judged.beamMode, result_.BodyClass, result_.judged.exhaustStdIndex,
                                   result_.NoisePeriod,     result_.NoiseClass};
    if (const auto text =
            measure::Result_StdText(result_.view, index, in, result_.items, kHint, settings::mesIni()))
        ImText5->setPlainText(QString(*text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void KarteForm::Picture_MouseMove()
{
    ImText5->setPlainText(kHint);
}

void KarteForm::imText1_GotFocus(int index)
{
    ImText* t = imText1[size_t(index)];
    t->setText(t->text().trimmed());
    if (index == 15 || index == 18) {
        const CodeFormResult r = CodeFormConv_Text(t->text(), index, 1);
        t->setMaxLength(r.maxLength);
        t->setText(r.text);
    }
    if (index == 16)
        t->setCursorPosition(int(t->text().size()));
}

void KarteForm::imText1_LostFocus(int index)
{
    if (index != 15 && index != 18)
        return;
    ImText* t = imText1[size_t(index)];
    const QString digits = t->text().trimmed().remove(u'-');
    const CodeFormResult r = CodeFormConv_Text(t->text().trimmed(), index, 0);
    t->setMaxLength(r.maxLength);
    t->setText(r.text);
    if (t->text() == t->Tag())
        return;
    t->setTag(t->text());
    const KarteCodeLookup found = Karte_CodeLookup(digits, settings::sysIni().CityCodeDigits());
    ImText* name = imText1[size_t(index - 1)];
    ImText* address = imText1[size_t(index + 1)];
    switch (found.kind) {
    case KarteCodeLookup::Nothing:
        return;
    case KarteCodeLookup::Failed:
        closeScreen();
        return;
    case KarteCodeLookup::Refused:
        Msg_Exclamation(Karte_CodeRefusedText(), QStringLiteral("住所ｺｰﾄﾞ不正"), 0);
        t->setFocus();
        return;
    case KarteCodeLookup::Dealer:
        name->setText(found.name);
        break;
    case KarteCodeLookup::Address:
        break;
    }
    address->setText(found.address);
    address->setCursorPosition(int(address->text().size()));
}

bool KarteForm::imText1_KeyDown(int index, int key)
{
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (index == 16 && (enter || key == Qt::Key_Down)) {
        ImText* address = imText1[16];
        std::optional<bool> postalOnly;
        if (key == Qt::Key_Down) {
            postalOnly = false;
        } else {
            const QString tag = address->Tag();
            postalOnly = Karte_AddressEnter(address->text(), tag, imText1[15]->text().trimmed());
            if (address->text().trimmed() != tag)
                address->setTag(address->text().trimmed());
        }
        if (postalOnly)
            GetMailNo(*postalOnly ? 1 : 0, imText1[0], address, imText2[5]);
        return false;
    }
    if (index == 17 && enter && imText1[17]->text().trimmed().isEmpty()) {
        for (int k = 0; k < 3; ++k) {
            imText1[size_t(17 + k)]->setText(imText1[size_t(14 + k)]->text());
            imText1[size_t(17 + k)]->setTag(imText1[size_t(14 + k)]->Tag());
        }
        imDate1[2]->setFocus();
        return true;
    }
    if (index == 19 && enter && imText1[19]->text().trimmed().isEmpty())
        imText1[19]->setText(imText1[16]->text());
    return false;
}

bool KarteForm::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == SSPanel0) {
        auto* m = static_cast<QMouseEvent*>(event);
        if (type == QEvent::MouseButtonPress && m->button() == Qt::LeftButton)
            drag_ = m->position().toPoint();
        else if (type == QEvent::MouseMove && (m->buttons() & Qt::LeftButton))
            SSFrame1[1]->move(SSFrame1[1]->pos() + m->position().toPoint() - drag_);
        return Screen::eventFilter(watched, event);
    }
    for (int i = 14; i <= 19; ++i) {
        if (watched != imText1[size_t(i)])
            continue;
        if (type == QEvent::FocusIn) {
            imText1_GotFocus(i);
        } else if (type == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                imText1_LostFocus(i);
        } else if (type == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(event);
            if (i == 15 || i == 18) {
                // The code fields take digits only (and the editing keys).
                const QString typed = k->text();
                if (!typed.isEmpty() && typed.at(0).isPrint() &&
                    !QStringLiteral("0123456789").contains(typed.at(0)))
                    return true;
            }
            if (imText1_KeyDown(i, k->key()))
                return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

KartePage KarteForm::shownPage() const
{
    KartePage p = page_;
    for (int i = 14; i <= 19; ++i)
        p.imText1[size_t(i)] = imText1[size_t(i)]->text();
    for (int i = 5; i <= 8; ++i)
        p.imText2[size_t(i)] = imText2[size_t(i)]->text();
    p.memo = ImText6->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    return p;
}

bool KarteForm::saveCar()
{
    const DbResult r = Karte_SaveCar(d_, Karte_EditsOf(shownPage()));
    if (r != DbOk) {
        closeScreen();
        return false;
    }
    // Stored: closing asks nothing until the next edit.
    entriesSaved();
    return true;
}

void KarteForm::SSCommand1_Click(int index)
{
    if (first_ || closing_)
        return;
    PrintMode = index;
    switch (index) {
    case 0:
    case 4:
        if (Msg_Question(QStringLiteral("顧客車両情報を書き換えても構いませんか？"),
                         QStringLiteral("データ更新")) == AnsYes)
            saveCar();
        return;
    case 1:
    case 2: {
        if (!saveCar())
            return;
        SSPanel0->setText(SSCommand1[size_t(index)]->property("tag").toString() +
                          QStringLiteral("する整備内容と検査結果"));
        SSTab1->setEnabled(false);
        SSFrame1[0]->setEnabled(false);
        QApplication::beep();
        SSFrame1[1]->move((width() - SSFrame1[1]->width()) / 2, (height() - SSFrame1[1]->height()) / 2);
        SSFrame1[1]->show();
        SSFrame1[1]->raise();
        for (int i = 0; i < 4; ++i)
            SSCommand1[size_t(i)]->setEnabled(false);
        SSCommand3[4]->setFocus();
        return;
    }
    case 3:
        // 中断 drops what was typed only when the clerk says so.
        if (mayDropEntries())
            closeScreen();
        return;
    default:
        return;
    }
}

KarteChoice KarteForm::choice() const
{
    KarteChoice c;
    for (int i = 0; i < 5; ++i) {
        c.work[size_t(i)] = LvCheck1[size_t(i)]->Value() == QStringLiteral("1");
        c.inspection[size_t(i)] = LvCheck1[size_t(i + 5)]->Value() == QStringLiteral("1");
    }
    return c;
}

void KarteForm::closeChoice()
{
    SSFrame1[0]->setEnabled(true);
    SSFrame1[1]->hide();
    for (int i = 0; i < 4; ++i)
        SSCommand1[size_t(i)]->setEnabled(i == 0 || i == 3 || layoutOk_);
    PrintMode = -1;
    SSTab1->setEnabled(true);
}

void KarteForm::SSCommand3_Click(int index)
{
    // The choice's buttons 0-3 and 6-7: tick or clear the work boxes, the inspection boxes or all.
    static constexpr struct {
        int from, to;
        bool on;
    } kSetAll[8] = {{0, 4, true}, {0, 4, false}, {5, 9, true}, {5, 9, false}, {},
                    {},           {0, 9, true},  {0, 9, false}};
    if (index == 5) {
        closeChoice();
        return;
    }
    if (index < 0 || index > 7)
        return;
    if (index != 4) {
        const auto& range = kSetAll[size_t(index)];
        for (int i = range.from; i <= range.to; ++i)
            if (LvCheck1[size_t(i)]->isEnabled())
                LvCheck1[size_t(i)]->setValue(range.on ? QStringLiteral("1") : QStringLiteral("0"));
        return;
    }
    PageCount = Karte_Pages(choice()).count;
    SavedTab = {SSTab1->currentIndex(), visitTabs[0]->currentIndex(), visitTabs[1]->currentIndex(),
                visitTabs[2]->currentIndex()};
    if (PrintMode == 1)
        printRun();
    else if (PrintMode == 2)
        previewRun();
}

KartePrint KarteForm::printContext() const
{
    // The registration number as the header's boxes show it, left to right.
    std::array<ImText*, 4> order = ImText4;
    std::sort(order.begin(), order.end(), [](ImText* a, ImText* b) { return a->x() < b->x(); });
    std::array<QString, 4> boxes;
    for (int i = 0; i < 4; ++i)
        boxes[size_t(i)] = order[size_t(i)]->text();
    KartePrint p = KartePrint::of(d_, shownPage(), Karte_RegNoText(boxes));
    p.choice = choice();
    return p;
}

bool KarteForm::printPage(int visit, const QString& copyName)
{
    const KartePrint p = printContext();
    service::SheetPrinted printed = service::SheetPrinted::Printed;
    if (visit < 0) {
        printed = Karte_PrintPage(p, PageNo, copyName, nullptr);
    } else {
        const KarteVisitPage v = Karte_VisitPage(d_, p.page, visit, env::today());
        printed = Karte_PrintPage(p, PageNo, copyName, &v);
    }
    if (printed == service::SheetPrinted::NotDelivered)
        Msg_Exclamation(kSheet + QStringLiteral("をプリンターへ送れませんでした｡"), kKarteTitle);
    return printed == service::SheetPrinted::Printed;
}

void KarteForm::restoreTabs()
{
    selectPage(SavedTab[0]);
    for (int k = 0; k < 3; ++k)
        selectVisit(k + 1, SavedTab[size_t(k + 1)]);
}

void KarteForm::printRun()
{
    closeChoice();
    CopyNo = 0;
    const bool twoCopies = settings::prtIni().cond1.I[settings::prtinit::c1::kKarteCopies] != 0;
    const QString paper = settings::paperSizeTbl()[21].FormName;
    const QString crlf = QStringLiteral("\r\n");
    const QString paperLine =
        QStringLiteral("プリンターに用紙(") + paper + QStringLiteral(")をセットして下さい｡");
    const KarteChoice c = choice();
    bool somePrinted = false;
    const auto ask = [&](const QString& prompt, const QString& title) {
        const int answer = Msg_Custom(prompt, title, 48, 1);
        if (Timer1->isActive())
            Timer1->stop();
        if (answer == 2)
            Msg_PrintCancelled(title, somePrinted);
        somePrinted = true;
        return answer != 2;
    };
    bool ended = false;
    while (!ended) {
        selectPage(0);
        PageNo = 0;
        print::usePrinterTarget();
        QString title = kSheet + QStringLiteral("印字確認");
        QString copyName, prefix;
        if (twoCopies) {
            copyName = CopyNo == 0 ? QStringLiteral("事業場控") : QStringLiteral("お客様控");
            title += QStringLiteral(" - ") + copyName;
            prefix = copyName + QStringLiteral("の");
        }
        if (!ImText6->toPlainText().trimmed().isEmpty())
            Timer1->start();
        const QString newest = d_.VisitCount > 0 ? imDateText(ImDate2[size_t(d_.VisitCount - 1)]) : QString();
        if (!ask(prefix + kSheet + QStringLiteral("を印字します｡") + crlf + newest +
                     QStringLiteral("に受け付けた際の顧客車両情報です｡") + crlf + paperLine,
                 title) ||
            !printPage(-1, copyName))
            break;
        for (int i = 0; i < 5 && !ended; ++i) {
            QString section;
            if (c.work[size_t(i)] && c.inspection[size_t(i)]) {
                section = QStringLiteral("整備内容と検査結果");
                selectPage(1);
                Timer1->start();
            } else if (c.work[size_t(i)]) {
                section = QStringLiteral("整備内容");
                selectPage(1);
            } else if (c.inspection[size_t(i)]) {
                section = QStringLiteral("検査結果");
                selectPage(2);
            }
            for (int k = 1; k <= 3; ++k)
                selectVisit(k, i);
            if (closing_)
                return;
            if (!c.chosen(i))
                continue;
            ++PageNo;
            if (!ask(prefix + kSheet + QStringLiteral("を印字します｡") + crlf +
                         imDateText(ImDate2[size_t(i)]) + QStringLiteral("に受け付けた際の") + section +
                         QStringLiteral("です｡") + crlf + paperLine,
                     title) ||
                !printPage(i, copyName))
                ended = true;
        }
        if (ended || !twoCopies || ++CopyNo >= 2)
            break;
    }
    if (Timer1->isActive())
        Timer1->stop();
    restoreTabs();
    CopyNo = 0;
}

void KarteForm::previewRun()
{
    selectPage(0);
    PageNo = 0;
    preview_->PreviewType = 0;
    preview_->setFormWidth(9000);
    preview_->setFormHeight(height() * kTw);
    preview_->setZoom(70);
    preview_->show();
    preview_->raise();
    print::usePreviewTarget(*preview_);
    HistPos = 0;
    printPage(-1, QString());
}

void KarteForm::showPreviewedPage()
{
    if (PageNo != 0) {
        const int h = HistPos - 1;
        const KarteChoice c = choice();
        if (c.work[size_t(h)] && c.inspection[size_t(h)]) {
            SSTab1->setCurrentIndex(1);
            Timer1->start();
        } else if (c.work[size_t(h)]) {
            SSTab1->setCurrentIndex(1);
            Timer1->stop();
        } else if (c.inspection[size_t(h)]) {
            SSTab1->setCurrentIndex(2);
            Timer1->stop();
        }
        filling_ = true;
        for (QTabBar* bar : visitTabs)
            bar->setCurrentIndex(h);
        filling_ = false;
    } else {
        filling_ = true;
        SSTab1->setCurrentIndex(0);
        for (int k = 0; k < 3; ++k)
            visitTabs[size_t(k)]->setCurrentIndex(SavedTab[size_t(k + 1)]);
        filling_ = false;
        Timer1->stop();
    }
    SSTab1_Click();
    for (int k = 1; k <= 3; ++k)
        SSTabVisit_Click(k);
}

void KarteForm::Preview_PrevBtnClick(int BtnNo)
{
    if (!preview_ || closing_)
        return;
    const KarteChoice c = choice();
    bool drawn = true;
    switch (BtnNo) {
    case 0: {
        if (PageNo == 0)
            return;
        if (PageNo == 1) {
            HistPos = 0;
            PageNo = 0;
            showPreviewedPage();
            preview_->Close();
            preview_->show();
            drawn = printPage(-1, QString());
            break;
        }
        for (int i = HistPos - 2; i >= 0; --i)
            if (c.chosen(i)) {
                HistPos = i + 1;
                --PageNo;
                showPreviewedPage();
                break;
            }
        preview_->Close();
        preview_->show();
        drawn = printPage(HistPos - 1, QString());
        break;
    }
    case 1: {
        if (PageNo + 1 >= PageCount)
            return;
        for (int i = HistPos; i <= 4; ++i)
            if (c.chosen(i)) {
                HistPos = i + 1;
                ++PageNo;
                showPreviewedPage();
                break;
            }
        preview_->Close();
        preview_->show();
        drawn = printPage(HistPos - 1, QString());
        break;
    }
    case 2:
        preview_->Close();
        Timer1->stop();
        print::usePrinterTarget();
        restoreTabs();
        return;
    case 3:
        preview_->Close();
        Timer1->stop();
        print::usePrinterTarget();
        restoreTabs();
        PrintMode = 1;
        SSCommand3_Click(4);
        return;
    default:
        return;
    }
    if (!drawn)
        preview_->Close();
}

void KarteForm::Timer1_Timer()
{
    const int page = SSTab1->currentIndex();
    if (PageNo != 0)
        SSTab1->setCurrentIndex(page == 1 ? 2 : 1);
    else
        SSTab1->setCurrentIndex(page == 0 ? 4 : 0);
}

void KarteForm::closeScreen()
{
    if (closing_)
        return;
    closing_ = true;
    // The screen closes itself after storing, after a confirmed 中断 or when it cannot go on: no question.
    entriesSaved();
    recordbook::Screen_CloseWindow(this);
}

void KarteForm::Form_Unload(int& cancel)
{
    (void)cancel;
    closing_ = true;
    hide();
    Timer1->stop();
    if (preview_)
        preview_->Close();
    print::usePrinterTarget();
}

} // namespace lm::reports
