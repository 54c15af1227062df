#include "masters/ui/SetMstForm.h"

#include "store/row_edit.h"
#include "store/write_check.h"

#include "base/config_paths.h"
#include "base/files.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "controls/CSComboBox.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/button_focus.h"
#include "lmstool/ui/ItemPopup.h"
#include "lmstool/ui/ValueInputDialog.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "masters/set_convert.h"
#include "masters/ui/row_grid.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "print/kiroku_style.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/job_db.h"
#include "store/set_master.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::masters
{

namespace
{

using lm::vb::kCrLf;
const QString kTitle = QStringLiteral("セットマスター保守");
const QColor kYellow(255, 255, 0);
const QColor kGrey(224, 224, 224);
const char* kDragFormat = "application/x-lumesta-set-row";

int sysKeyInt(int key)
{
    const auto& k = settings::sysIni().key;
    return key < k.I.size() ? k.I[key] : 0;
}

QString sysKeyText(int key)
{
    const auto& k = settings::sysIni().key;
    return key < k.S.size() ? k.S[key] : QString();
}

int prtInt(int key)
{
    const auto& k = settings::prtIni().cond1;
    return key < k.I.size() ? k.I[key] : 0;
}

void paint(QWidget* w, const QColor& c)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

} // namespace

SetMstForm::SetMstForm() : Screen(ScreenId::SetMstForm)
{
    setWindowTitle(kTitle);
    build();
    askQuantity = [this](const QString& title, double start) -> std::optional<double> {
        ValueInputDialog d(this);
        ValueInputDialog::Request r;
        r.title = title.trimmed();
        r.prompt = QStringLiteral("数量を入力して下さい。");
        r.format = QStringLiteral("#0.0");
        r.upper = 99.9;
        r.lower = 0;
        r.start = start;
        const QVariant v = d.ask(r);
        if (v.toDouble() == -1)
            return std::nullopt;
        return v.toDouble();
    };
}

void SetMstForm::prepare(const std::optional<SetPatternHandOver>& handOver)
{
    handOver_ = handOver;
    // The equipment screen keeps the menus off until it closes itself.
    if (handOver)
        togglesMenus = false;
}

QWidget* SetMstForm::listTab(int kind)
{
    auto* tab = new QWidget(this);
    auto* row = new QHBoxLayout(tab);
    auto* chosen = new QGroupBox(
        kind == 0 ? QStringLiteral("【 選択された作業 】") : QStringLiteral("【 選択された部品 】"), tab);
    auto* cl = new QVBoxLayout(chosen);
    QStringList heads{QStringLiteral("番号"), QStringLiteral("ｺｰﾄﾞ"),
                      kind == 0 ? QStringLiteral("作業名") : QStringLiteral("部品名")};
    if (kind == 1)
        heads << QStringLiteral("数量");
    TDBGrid1[size_t(kind)] = RowGrid_Make(heads, chosen, QStringLiteral("TDBGrid1_%1").arg(kind));
    // The parts list keeps its quantity column in sight at the screen's smallest size.
    TDBGrid1[size_t(kind)]->setColumnWidth(0, 44);
    TDBGrid1[size_t(kind)]->setColumnWidth(1, 130);
    TDBGrid1[size_t(kind)]->setColumnWidth(2, kind == 0 ? 220 : 160);
    if (kind == 1)
        TDBGrid1[size_t(kind)]->setColumnWidth(3, 56);
    cl->addWidget(TDBGrid1[size_t(kind)]);
    row->addWidget(chosen, 1);
    auto* buttons = new QVBoxLayout;
    auto* focus = new ButtonFocusColour(this);
    for (int b = 0; b < 2; ++b) {
        const int index = 2 * kind + b;
        auto* button = new QPushButton(b == 0 ? QStringLiteral("削除 ->>") : QStringLiteral("<<- 追加"), tab);
        button->setObjectName(QStringLiteral("SSCommand3_%1").arg(index));
        SSCommand3[size_t(index)] = button;
        focus->watch(button);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, index] { SSCommand3_Click(index); });
    }
    SSCommand3[size_t(2 * kind)]->setToolTip(
        kind == 0 ? QStringLiteral("下記【選択された作業】リストで選択された行の作業を削除します。")
                  : QStringLiteral("下記【選択された部品】リストで選択された行の部品を削除します。"));
    SSCommand3[size_t(2 * kind + 1)]->setToolTip(
        kind == 0 ? QStringLiteral(
                        "下記【作業マスター】リストで選択された行の作業を【選択された作業】に追加します。")
                  : QStringLiteral(
                        "下記【部品マスター】リストで選択された行の部品を【選択された部品】に追加します。"));
    buttons->addStretch(1);
    row->addLayout(buttons);
    auto* master = new QGroupBox(
        kind == 0 ? QStringLiteral("【 作業マスター 】") : QStringLiteral("【 部品マスター 】"), tab);
    auto* ml = new QVBoxLayout(master);
    auto* chooser = new QHBoxLayout;
    chooser->addWidget(new QLabel(kind == 0 ? QStringLiteral("部位") : QStringLiteral("種類"), master));
    CSComboBox3[size_t(kind)] = new CSComboBox(master);
    CSComboBox3[size_t(kind)]->setObjectName(QStringLiteral("CSComboBox3_%1").arg(kind));
    CSComboBox3[size_t(kind)]->setColumnWidths({0, 30});
    chooser->addWidget(CSComboBox3[size_t(kind)], 1);
    for (int b = 0; b < 2; ++b) {
        const int index = 2 * kind + b;
        auto* button = new QPushButton(b == 0 ? QStringLiteral("検索") : QStringLiteral("サーチ"), master);
        button->setObjectName(QStringLiteral("SSCommand4_%1").arg(index));
        SSCommand4[size_t(index)] = button;
        connect(button, &QPushButton::clicked, this, [this, index] { SSCommand4_Click(index); });
    }
    SSCommand4[size_t(2 * kind)]->setToolTip(
        kind == 0 ? QStringLiteral("作業指示名検索文字列入力ボックスが表示されます。")
                  : QStringLiteral("部品名検索文字列入力ボックスが表示されます。"));
    SSCommand4[size_t(2 * kind + 1)]->setToolTip(
        kind == 0 ? QStringLiteral("入力された文字列が含まれる作業指示名の検索を開始します。")
                  : QStringLiteral("入力された文字列が含まれる部品名の検索を開始します。"));
    focus->watch(SSCommand4[size_t(2 * kind + 1)]);
    chooser->addWidget(SSCommand4[size_t(2 * kind)]);
    ml->addLayout(chooser);
    auto* search = new QHBoxLayout;
    searchText[size_t(kind)] = new ImText(master);
    searchText[size_t(kind)]->setObjectName(QStringLiteral("imText1_%1").arg(kind + 1));
    searchText[size_t(kind)]->setToolTip(QStringLiteral("検索する文字列を入力します。"));
    search->addWidget(new QLabel(kind == 0 ? QStringLiteral("次の文字列を含む指示を検索します。")
                                           : QStringLiteral("次の文字列を含む部品を検索します。"),
                                 master));
    search->addWidget(searchText[size_t(kind)], 1);
    // Enter in the search text searches as サーチ does.
    connect(searchText[size_t(kind)], &QLineEdit::returnPressed, this,
            [this, kind] { SSCommand4_Click(2 * kind + 1); });
    search->addWidget(SSCommand4[size_t(2 * kind + 1)]);
    auto* searchBox = new QWidget(master);
    searchBox->setObjectName(QStringLiteral("SSFrame1_%1").arg(8 + kind));
    searchBox->setLayout(search);
    searchBox->setVisible(false);
    ml->addWidget(searchBox);
    TDBGrid2[size_t(kind)] = RowGrid_Make(
        {QStringLiteral("コード"), kind == 0 ? QStringLiteral("作業名") : QStringLiteral("部品名")}, master,
        QStringLiteral("TDBGrid2_%1").arg(kind));
    TDBGrid2[size_t(kind)]->setColumnWidth(1, 260);
    ml->addWidget(TDBGrid2[size_t(kind)], 1);
    row->addWidget(master, 1);
    connect(CSComboBox3[size_t(kind)], &QComboBox::currentIndexChanged, this,
            [this, kind] { CSComboBox3_Click(kind); });
    for (QTableWidget* g : {TDBGrid1[size_t(kind)], TDBGrid2[size_t(kind)]}) {
        g->viewport()->installEventFilter(this);
        g->viewport()->setAcceptDrops(true);
    }
    if (kind == 1)
        connect(TDBGrid1[1], &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
            if (column == 3)
                quantityClick(row);
        });
    return tab;
}

void SetMstForm::build()
{
    auto* box = new QVBoxLayout(this);
    auto* head = new QGroupBox(QStringLiteral("【 パターン名称 】"), this);
    auto* hl = new QHBoxLayout(head);
    CSComboBox1 = new CSComboBox(head);
    CSComboBox1->setObjectName(QStringLiteral("CSComboBox1"));
    CSComboBox1->setColumnWidths({0, 0, 20});
    hl->addWidget(CSComboBox1);
    LvChoice1 = new LvChoice(head);
    LvChoice1->setObjectName(QStringLiteral("LvChoice1"));
    LvChoice1->setContents(QStringLiteral("0;新規\r\n1;修正/削除"));
    hl->addWidget(LvChoice1);
    imText1_0 = new ImText(head);
    imText1_0->setObjectName(QStringLiteral("imText1_0"));
    hl->addWidget(imText1_0, 1);
    CSComboBox2 = new CSComboBox(head);
    CSComboBox2->setObjectName(QStringLiteral("CSComboBox2"));
    CSComboBox2->setVisible(false);
    hl->addWidget(CSComboBox2, 1);
    const char16_t* captions[3] = {u"登録", u"削除", u"終了"};
    const char16_t* tips[3] = {u"セットマスターを登録します。", u"選択されたセットマスターを削除します。",
                               u"セットマスター保守を終了します。"};
    auto* focus = new ButtonFocusColour(this);
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(captions[i]), head);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        b->setToolTip(QString::fromUtf16(tips[i]));
        SSCommand1[size_t(i)] = b;
        focus->watch(b);
        hl->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    }
    box->addWidget(head);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    for (int i = 0; i < 4; ++i) {
        Picture[size_t(i)] = new QLabel;
        Picture[size_t(i)]->setObjectName(QStringLiteral("Picture%1").arg(i + 1));
        Picture[size_t(i)]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    for (int g = 0; g < 4; ++g) {
        auto* b = new QPushButton(QStringLiteral("全選択"), this);
        b->setObjectName(QStringLiteral("SSCommand2_%1").arg(g));
        SSCommand2[size_t(g)] = b;
        paint(b, kYellow);
        focus->watch(b);
        connect(b, &QPushButton::clicked, this, [this, g] { SSCommand2_Click(g); });
    }
    auto* accept = new QWidget;
    auto* al = new QVBoxLayout(accept);
    auto* scroll = new QScrollArea(accept);
    scroll->setWidget(Picture[0]);
    al->addWidget(scroll, 1);
    al->addWidget(SSCommand2[0], 0, Qt::AlignLeft);
    SSTab1->addTab(accept, QStringLiteral("受入目視"));
    auto* inspections = new QWidget;
    auto* il = new QHBoxLayout(inspections);
    const char16_t* frames[3] = {u"シビアコンディション", u"完検目視", u"OBD診断"};
    for (int f = 0; f < 3; ++f) {
        SSFrame2[size_t(f)] = new QGroupBox(QString::fromUtf16(frames[f]), inspections);
        auto* fl = new QVBoxLayout(SSFrame2[size_t(f)]);
        fl->addWidget(Picture[size_t(f + 1)], 1);
        fl->addWidget(SSCommand2[size_t(f + 1)], 0, Qt::AlignLeft);
        il->addWidget(SSFrame2[size_t(f)]);
    }
    auto* inspectionScroll = new QScrollArea;
    inspectionScroll->setWidget(inspections);
    inspectionScroll->setWidgetResizable(true);
    SSTab1->addTab(inspectionScroll, QStringLiteral("ｼﾋﾞｱｺﾝﾃﾞｨｼｮﾝ/完検目視"));
    SSTab1->addTab(listTab(0), QStringLiteral("作業指示"));
    SSTab1->addTab(listTab(1), QStringLiteral("交換部品"));
    box->addWidget(SSTab1, 1);

    connect(CSComboBox1, &QComboBox::currentIndexChanged, this, [this] { CSComboBox1_Click(); });
    connect(LvChoice1, &LvChoice::Change, this, [this] { LvChoice1_Click(); });
    connect(CSComboBox2, &QComboBox::activated, this, [this] { CSComboBox2_Click(); });
    connect(imText1_0, &ImText::Change, this, [this] {
        if (LvChoice1->Value() == QStringLiteral("0"))
            SSCommand1[0]->setEnabled(!imText1_0->text().isEmpty());
    });
    connect(imText1_0, &QLineEdit::returnPressed, this, [this] {
        if (!imText1_0->text().isEmpty()) {
            SSCommand1[0]->setEnabled(true);
            SSCommand1[0]->setFocus();
        }
    });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        if (!MarkPalette)
            return;
        if (tab <= 1)
            MarkPalette->Popup_Show();
        else
            MarkPalette->Popup_Hide();
    });
    setMinimumSize(1000, 600);
}

void SetMstForm::Form_Load()
{
    Form_LockDropDowns(this);
    const QString bmp = settings::paths().BmpDir;
    const char16_t* pictures[3] = {u"登録.gif", u"削除.gif", u"終了.gif"};
    for (int i = 0; i < 3; ++i)
        SSCommand1[size_t(i)]->setIcon(QIcon(QPixmap(Picture_Path(bmp, QString::fromUtf16(pictures[i])))));
    sortColumn_[0] = sysKeyInt(settings::sysinit::kWorkMstOrder) == 1 ? QStringLiteral("コード")
                                                                      : QStringLiteral("指示名");
    sortColumn_[1] = sysKeyInt(settings::sysinit::kPartsMstOrder) == 1 ? QStringLiteral("コード")
                                                                       : QStringLiteral("部品名");
    {
        QSignalBlocker block(CSComboBox1);
        for (const SetCategory& c : SetCategories_List(settings::prtIni().KirokuboVersion()))
            CSComboBox1->addEntry(QString::number(c.code) + u';' + c.letter + u';' + c.name);
        CSComboBox1->setCurrentIndex(-1);
    }
    firstActivate_ = true;
    show();
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

bool SetMstForm::wordMode() const
{
    return settings::prtIni().MarkMode(category_) != 0;
}

void SetMstForm::Form_Activate()
{
    if (runState().FormMode[0] != 1)
        placeInArea(100);
    if (!firstActivate_ || closed_)
        return;
    runState().WorkAbort = false;
    loadedIndex_ = -1;
    masterTablePos_ = {-1, -1};
    const int mode0 = settings::prtIni().MarkMode(0);
    const int limit = sysKeyInt(settings::sysinit::kMarkInputLimit);
    MarkPalette = new ItemPopup(this);
    MarkPalette->setObjectName(QStringLiteral("MarkPalette"));
    MarkPalette->Popup_Setup(SetPalette_Table(mode0, limit), mode0 != 0 && limit == 1 ? 2 : 1,
                             SSTab1->mapToGlobal(QPoint(SSTab1->width(), SSTab1->height())),
                             window()->geometry());
    connect(MarkPalette, &ItemPopup::markChosen, this,
            [this](const QString&, const QString& code) { markChosen(code); });
    rows_ = {};
    SSTab1->setCurrentIndex(0);
    imText1_0->clear();
    if (handOver_) {
        const int code = handOver_->category;
        if (code == 3 || code < 0 || code > 4 || (code == 4 && settings::prtIni().KirokuboVersion() < 2)) {
            // Two-wheelers have no patterns: the trailer's entry must not stand in for them.
            Msg_Exclamation(QStringLiteral("この車両の記録簿の種類にはセットパターンがありません｡"), kTitle);
            closeScreen();
            return;
        }
        CSComboBox1->setCurrentIndex(code == 4 ? 3 : code);
        if (closed_)
            return;
        if (!handOver_->patternName.trimmed().isEmpty()) {
            {
                QSignalBlocker block(LvChoice1);
                LvChoice1->setValue(QStringLiteral("1"));
            }
            CSComboBox2->setVisible(true);
            imText1_0->setVisible(false);
            QStringList names;
            if (!SetPatterns_Names(category_, names, SetNamesFailure::DbError)) {
                closeScreen();
                return;
            }
            CSComboBox2->clear();
            CSComboBox2->addItems(names);
            CSComboBox2->setCurrentIndex(handOver_->position);
            CSComboBox2_Click();
            if (closed_)
                return;
        } else {
            QSignalBlocker block(LvChoice1);
            LvChoice1->setValue(QStringLiteral("0"));
            CSComboBox2->setVisible(false);
            imText1_0->setVisible(true);
            SSCommand1[0]->setEnabled(false);
            SSCommand1[1]->setEnabled(false);
            marksSetAll(u'ﾚ');
            imText1_0->setFocus();
        }
        CSComboBox1->setEnabled(false);
        setWindowTitle(CSComboBox1->column(CSComboBox1->currentIndex(), 2) + u' ' + kTitle);
    } else {
        CSComboBox1->setCurrentIndex(0);
        if (closed_)
            return;
    }
    const std::array<int, 2> tableKeys = {settings::sysinit::kWorkMstTable,
                                          settings::sysinit::kPartsMstTable};
    for (int k = 0; k < 2; ++k) {
        CSComboBox* chooser = CSComboBox3[size_t(k)];
        const QString wanted = sysKeyText(tableKeys[size_t(k)]);
        int pos = wanted.isEmpty() ? -1 : chooser->findCode(wanted);
        if (pos < 0)
            pos = 0;
        {
            QSignalBlocker block(chooser);
            chooser->setCurrentIndex(pos);
        }
        masterTablePos_[size_t(k)] = -1;
        CSComboBox3_Click(k);
        // Without a preset an empty first table gives way to the second one.
        if (wanted.isEmpty() && master_[size_t(k)].isEmpty() && chooser->count() > 1)
            chooser->setCurrentIndex(1);
    }
    SSTab1->setTabVisible(2, prtInt(settings::prtinit::c1::kWorkOrderHandwritten) != 1);
    SSTab1->setTabVisible(3, prtInt(settings::prtinit::c1::kPartsHandwritten) != 1);
    firstActivate_ = false;
    if (runState().FormMode[0] == 1) {
        SetPatterns_Convert();
        closeScreen();
    }
}

void SetMstForm::Form_Unload(int& cancel)
{
    (void)cancel;
    runState().FormMode[0] = 0;
    if (MarkPalette)
        MarkPalette->Popup_Hide();
}

// ---- category and style ---------------------------------------------------------------------------------

void SetMstForm::CSComboBox1_Click()
{
    const int index = CSComboBox1->currentIndex();
    if (index < 0 || index == loadedIndex_ || closed_)
        return;
    categoryBusy_ = true;
    if (!loadCategory(index))
        return;
    categoryBusy_ = false;
    {
        QSignalBlocker block(LvChoice1);
        LvChoice1->setValue(QStringLiteral("0"));
    }
    LvChoice1_Click();
}

bool SetMstForm::loadCategory(int index)
{
    const int code = CSComboBox1->column(index, 0).toInt();
    const auto& p = settings::prtIni();
    const settings::Paths& paths = settings::paths();
    category_ = code;
    SetStyle style;
    const SetStyleResult r = SetStyle_Load(code, p.KirokuboVersion(), p.KirokuboKind(), wordMode(),
                                           paths.BmpDir, paths.PosDir, style);
    if (!r.ok) {
        if (runState().FormMode[0] == 0) {
            Msg_Critical(r.finding + kCrLf + QStringLiteral("ファイル名 = ") + r.file, kTitle);
            closeScreen();
        }
        return false;
    }
    // The master tables of the category: a record-book table only for its own category.
    const QString files[2] = {cfgpath::join(paths.DataBaseDir, settings::sysIni().SagyoMstFile.isEmpty()
                                                                   ? QStringLiteral("作業マスター.mdb")
                                                                   : settings::sysIni().SagyoMstFile),
                              cfgpath::join(paths.DataBaseDir, settings::sysIni().BuhinMstFile.isEmpty()
                                                                   ? QStringLiteral("部品マスター.mdb")
                                                                   : settings::sysIni().BuhinMstFile)};
    const QString prefixes[2] = {QStringLiteral("M作業"), QStringLiteral("M部品")};
    for (int k = 0; k < 2; ++k) {
        QStringList entries;
        try {
            for (const TableInfo& t : MasterTables_Read(files[k])) {
                if (t.description.isEmpty())
                    continue;
                const QString number = SetTable_Number(t.name);
                const int n = number.toInt();
                const bool bookTable =
                    t.name.startsWith(prefixes[k]) && t.name.size() == 5 && n >= 95 && n <= 99;
                if (bookTable && number != SetCategory_Prefix(code))
                    continue;
                entries << t.name + u';' + t.description;
            }
        } catch (const dao::DaoError&) {
            Err_Raise(DbNotOpened, k == 0 ? QStringLiteral("作業マスター") : QStringLiteral("部品マスター"),
                      QString());
            DbError_Report(kTitle);
            closeScreen();
            return false;
        }
        QSignalBlocker block(CSComboBox3[size_t(k)]);
        CSComboBox3[size_t(k)]->clear();
        CSComboBox3[size_t(k)]->addEntries(entries);
        CSComboBox3[size_t(k)]->setCurrentIndex(entries.isEmpty() ? -1 : 0);
        masterTablePos_[size_t(k)] = -1;
    }
    if (!firstActivate_)
        for (int k = 0; k < 2; ++k)
            CSComboBox3_Click(k);
    style_ = style;
    for (int i = 0; i < 4; ++i) {
        const QString& file = style_.pictures[size_t(i)];
        Picture[size_t(i)]->setPixmap(file.isEmpty() ? QPixmap() : QPixmap(file));
        Picture[size_t(i)]->adjustSize();
    }
    SSFrame2[0]->setVisible(code != 4 || p.KirokuboKind() == 15);
    SSFrame2[2]->setVisible(!style_.groups[GroupObd].isEmpty());
    makeHotspots();
    links_ = PartLinks_Marking(PartLinks_File(paths.DataDir), PartLinks_Section(code));
    if (MarkPalette)
        MarkPalette->Popup_Select(QString());
    patternClear(false);
    CSComboBox2->clear();
    loadedIndex_ = index;
    return true;
}

void SetMstForm::clearHotspots()
{
    for (auto& group : spots_) {
        qDeleteAll(group);
        group.clear();
    }
    for (auto& y : yellow_)
        y.clear();
}

void SetMstForm::makeHotspots()
{
    clearHotspots();
    const char* arrays[4] = {"Label2", "Label3", "Label4", "Label5"};
    const int firsts[4] = {0, 140, 150, 180};
    for (int g = 0; g < 4; ++g) {
        for (int k = 0; k < style_.groups[size_t(g)].size(); ++k) {
            const SetHotspot& h = style_.groups[size_t(g)][k];
            auto* l = new QLabel(Picture[size_t(h.picture)]);
            l->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(arrays[g])).arg(firsts[g] + k));
            l->setGeometry(h.rect.x() / 15, h.rect.y() / 15, std::max(1, h.rect.width() / 15),
                           std::max(1, h.rect.height() / 15));
            l->setAlignment(Qt::AlignCenter);
            QFont font = l->font();
            font.setPointSizeF(std::max(6.0, h.fontSize * 0.75));
            l->setFont(font);
            if (h.border)
                l->setFrameShape(QFrame::Box);
            l->installEventFilter(this);
            l->show();
            spots_[size_t(g)] << l;
            yellow_[size_t(g)] << false;
            paint(l, kGrey);
        }
    }
    currentGroup_ = previousGroup_ = 0;
}

QLabel* SetMstForm::hotspot(int group, int k) const
{
    return group >= 0 && group < 4 && k >= 0 && k < spots_[size_t(group)].size() ? spots_[size_t(group)][k]
                                                                                 : nullptr;
}

bool SetMstForm::selected(int group, int k) const
{
    return group >= 0 && group < 4 && k >= 0 && k < yellow_[size_t(group)].size() &&
           yellow_[size_t(group)][k];
}

void SetMstForm::paintHotspot(int group, int k, bool yellow)
{
    yellow_[size_t(group)][k] = yellow;
    paint(spots_[size_t(group)][k], yellow ? kYellow : kGrey);
}

void SetMstForm::showMarks()
{
    const std::array<QString, 4> shown = SetMarks_Display(codes_, wordMode());
    const int width = wordMode() ? 2 : 1;
    for (int g = 0; g < 4; ++g)
        for (int k = 0; k < spots_[size_t(g)].size(); ++k) {
            QString text = g == GroupObd ? shown[size_t(g)] : shown[size_t(g)].mid(k * width, width);
            // A trailer's acceptance mark in word mode shows its first character only.
            if (g == GroupAccept && category_ == 4 && wordMode())
                text = text.left(1);
            spots_[size_t(g)][k]->setText(text.trimmed().isEmpty() ? QString() : text);
            paintHotspot(g, k, false);
        }
}

void SetMstForm::marksSetAll(QChar code)
{
    for (int g = 0; g < 4; ++g)
        codes_[size_t(g)] = QString(spots_[size_t(g)].size(), code);
    if (spots_[GroupObd].isEmpty())
        codes_[GroupObd] =
            settings::prtIni().KirokuboVersion() == 4 && category_ != 4 ? QString(code) : QString();
    showMarks();
    if (MarkPalette)
        MarkPalette->Popup_Select(QString());
}

void SetMstForm::patternClear(bool listsToo)
{
    if (!listsToo) {
        for (const auto& group : spots_)
            for (QLabel* l : group)
                l->clear();
        for (int g = 0; g < 4; ++g)
            for (int k = 0; k < spots_[size_t(g)].size(); ++k)
                paintHotspot(g, k, false);
        if (MarkPalette)
            MarkPalette->Popup_Select(QString());
        return;
    }
    rows_ = {};
    showList(0, -1);
    showList(1, -1);
}

// ---- new or existing, patterns ------------------------------------------------------------------------

void SetMstForm::LvChoice1_Click()
{
    if (handOver_ && firstActivate_)
        return;
    if (LvChoice1->Value() == QStringLiteral("0")) {
        patternClear(true);
        CSComboBox2->clear();
        CSComboBox2->setVisible(false);
        imText1_0->setVisible(true);
        imText1_0->clear();
        SSCommand1[0]->setEnabled(false);
        SSCommand1[1]->setEnabled(false);
        marksSetAll(u'ﾚ');
        imText1_0->setFocus();
        return;
    }
    CSComboBox2->setVisible(true);
    imText1_0->setVisible(false);
    if (!CSComboBox2->currentText().isEmpty())
        return;
    marksSetAll(u' ');
    patternClear(true);
    SSCommand1[0]->setEnabled(false);
    SSCommand1[1]->setEnabled(false);
    CSComboBox2->clear();
    QStringList names;
    SetPatterns_Names(category_, names);
    CSComboBox2->addItems(names);
    CSComboBox2->setCurrentIndex(-1);
    if (runState().FormMode[0] == 0 && isVisible()) {
        // The list takes the name box's place first, so that it drops down under the whole list.
        CSComboBox2->parentWidget()->layout()->activate();
        CSComboBox2->showPopup();
    }
    CSComboBox2->setFocus();
}

void SetMstForm::CSComboBox2_Click()
{
    if (CSComboBox2->currentIndex() < 0 || closed_)
        return;
    patternBusy_ = true;
    patternClear(true);
    SetRec rec;
    rec.テーブル名 =
        SetPattern_Key(CSComboBox1->column(CSComboBox1->currentIndex(), 1), CSComboBox2->currentText());
    int show = -1;
    const DbResult r = SetMaster_Access(0, rec, show);
    AllDB_Close();
    if (r != DbOk && r != DbNotFound) {
        closeScreen();
        return;
    }
    loaded_ = rec; // as stored, before its marks are fitted to the edition
    if (!print::KirokuStyle_Check2(category_, rec)) {
        closeScreen();
        return;
    }
    codes_ = {rec.受入目視記号, rec.シビア目視記号, rec.完検目視記号, rec.OBD診断目視記号};
    showMarks();
    if (MarkPalette)
        MarkPalette->Popup_Select(QString());
    rows_[0] = SetPattern_WorkRows(rec);
    rows_[1] = SetPattern_PartRows(rec);
    showList(0, -1);
    showList(1, -1);
    SSCommand1[0]->setEnabled(true);
    SSCommand1[1]->setEnabled(true);
    patternBusy_ = false;
}

void SetMstForm::SSCommand1_Click(int index)
{
    if (closed_)
        return;
    if (index == 0)
        registerPattern();
    else if (index == 1)
        deletePattern();
    else if (index == 2)
        closeScreen();
}

bool SetMstForm::registerPattern()
{
    const int formMode = runState().FormMode[0];
    const QString categoryName = CSComboBox1->column(CSComboBox1->currentIndex(), 2);
    const QString letter = CSComboBox1->column(CSComboBox1->currentIndex(), 1);
    const bool existing = LvChoice1->Value() == QStringLiteral("1");
    const int hhc = settings::sysIni().HhcType();
    const bool handheld = hhc == 1 || hhc == 3 || hhc == 4;
    if (formMode == 0) {
        const int required = SetParts_Required(settings::prtIni().KirokuboKind(), category_);
        if (prtInt(settings::prtinit::c1::kPartsHandwritten) == 0 && rows_[1].size() < required) {
            Msg_Exclamation(QStringLiteral("記録簿に印刷されている") + QString::number(required) +
                                QStringLiteral("点の部品を登録して下さい！"),
                            QStringLiteral("部品点数不足"));
            SSTab1->setCurrentIndex(3);
            return false;
        }
        if (existing && handheld) {
            int buttons = 4;
            if (Msg_Question(CSComboBox2->currentText().trimmed() + QStringLiteral(" を登録します。") +
                                 kCrLf + QStringLiteral("このパターンを使っていて装備送信していない") +
                                 kCrLf + QStringLiteral("全ての車両に修正内容が反映されます。") + kCrLf +
                                 QStringLiteral("パターンを修正してよろしいですか？"),
                             categoryName + QStringLiteral("パターン修正"), buttons) != AnsYes)
                return false;
        }
    }
    const QString typed = existing ? CSComboBox2->currentText() : imText1_0->text();
    if (letter.isEmpty() || typed.isEmpty() || typed.trimmed().isEmpty())
        return false;
    const QString key = SetPattern_Key(letter, typed);
    bool overwriteAsked = false;
    if (!existing && formMode == 0) {
        // A new pattern under a name the category holds would replace that pattern: the clerk decides.
        QStringList names;
        if (SetPatterns_Names(category_, names) && names.contains(typed.trimmed())) {
            overwriteAsked = true;
            int buttons = 256;
            if (Msg_Question(typed.trimmed() + QStringLiteral(" は既に登録されています。") + kCrLf +
                                 QStringLiteral("登録済みのパターンを上書きしてよろしいですか？"),
                             categoryName + QStringLiteral("パターン登録"), buttons) != AnsYes)
                return false;
        }
    }
    SetRec rec = SetPattern_Record(key, category_, codes_, rows_[0], rows_[1]);
    DbResult r = DbOk;
    QString refusal;
    {
        dao::Transaction t = DaoWs().beginTrans();
        try {
            // The pattern as stored now: changed or deleted on another workstation since this screen loaded
            // it, or stored there under a new name this screen was not asked to write over, refuses the
            // write.
            const std::optional<SetRec> now = SetMaster_Stored(key);
            const QString name = categoryName + QStringLiteral("パターン【") + typed.trimmed() + u'】';
            if (now && existing && !SetRec_SameStored(*now, loaded_))
                refusal = Row_RefusalText(RowGuard{RowGuard::Changed}, name);
            else if (!now && existing && formMode == 0)
                refusal = Row_RefusalText(RowGuard{RowGuard::Gone}, name);
            else if (now && !existing && formMode == 0 && !overwriteAsked)
                refusal = name + QStringLiteral("は他の端末で登録されています｡");
        } catch (const WriteFailed& f) {
            r = f.result;
        }
        if (refusal.isEmpty() && r == DbOk) {
            int show = -1;
            r = SetMaster_Access(1, rec, show);
            if (r == DbOk || r == DbNotFound)
                t.commit();
        }
    }
    AllDB_Close();
    if (!refusal.isEmpty()) {
        // What the clerk set stays on the screen.
        Msg_Exclamation(refusal, categoryName + QStringLiteral("パターン登録"));
        return false;
    }
    if (r != DbOk && r != DbNotFound) {
        if (r != DbLocked)
            closeScreen();
        return false;
    }
    if (formMode == 0) {
        int buttons = 4;
        if (Msg_Question(typed.trimmed() + QStringLiteral(" を登録しました。") + kCrLf +
                             QStringLiteral("パターンの登録/修正を続けますか？"),
                         categoryName + QStringLiteral("パターン登録"), buttons) != AnsYes)
            closeScreen();
    }
    return true;
}

void SetMstForm::deletePattern()
{
    const QString categoryName = CSComboBox1->column(CSComboBox1->currentIndex(), 2);
    const QString letter = CSComboBox1->column(CSComboBox1->currentIndex(), 1);
    QString text = CSComboBox2->currentText().trimmed() + QStringLiteral(" を削除します。");
    const int hhc = settings::sysIni().HhcType();
    if (hhc == 1 || hhc == 3 || hhc == 4)
        text += kCrLf + QStringLiteral("このパターンを使っていて装備送信していない車両は") + kCrLf +
                QStringLiteral("装備送信の前にパターンを指定し直す必要があります。");
    text += kCrLf + QStringLiteral("削除してよろしいですか？");
    int buttons = 256;
    if (Msg_Question(text, categoryName + QStringLiteral("パターン削除"), buttons) != AnsYes)
        return;
    SetRec rec;
    rec.テーブル名 = SetPattern_Key(letter, CSComboBox2->currentText());
    DbResult r = DbOk;
    {
        dao::Transaction t = DaoWs().beginTrans();
        int show = -1;
        r = SetMaster_Access(4, rec, show);
        if (r == DbOk || r == DbNotFound)
            t.commit();
    }
    AllDB_Close();
    if (r != DbOk && r != DbNotFound) {
        if (r != DbLocked)
            closeScreen();
        return;
    }
    SSTab1->setCurrentIndex(0);
    patternClear(true);
    CSComboBox2->clear();
    {
        QSignalBlocker block(LvChoice1);
        LvChoice1->setValue(QStringLiteral("0"));
    }
    LvChoice1_Click();
}

// ---- hotspots and marks ------------------------------------------------------------------------------

QString SetMstForm::selectionList(int group) const
{
    const int firsts[4] = {0, 140, 150, 180};
    QString list;
    for (int k = 0; k < yellow_[size_t(group)].size(); ++k)
        if (yellow_[size_t(group)][k])
            list += QString::number(firsts[group] + k) + u':';
    return list;
}

void SetMstForm::paletteAttach(int group)
{
    if (!MarkPalette)
        return;
    MarkPalette->Popup_Show();
    MarkPalette->Popup_Select(selectionList(group));
}

void SetMstForm::hotspotClick(int group, int k)
{
    if (!hotspot(group, k))
        return;
    currentGroup_ = group;
    if (previousGroup_ != group)
        for (int i = 0; i < spots_[size_t(previousGroup_)].size(); ++i)
            paintHotspot(previousGroup_, i, false);
    paintHotspot(group, k, !yellow_[size_t(group)][k]);
    previousGroup_ = group;
    paletteAttach(group);
}

void SetMstForm::SSCommand2_Click(int g)
{
    if (g < 0 || g > 3)
        return;
    currentGroup_ = g;
    for (int other = 0; other < 4; ++other)
        if (other != g)
            for (int k = 0; k < spots_[size_t(other)].size(); ++k)
                paintHotspot(other, k, false);
    const bool all = selectAllNext_[size_t(g)];
    for (int k = 0; k < spots_[size_t(g)].size(); ++k)
        paintHotspot(g, k, all);
    selectAllNext_[size_t(g)] = !all;
    paint(SSCommand2[size_t(g)], all ? palette().color(QPalette::Button) : kYellow);
    for (int other = 0; other < 4; ++other)
        if (other != g) {
            selectAllNext_[size_t(other)] = true;
            paint(SSCommand2[size_t(other)], kYellow);
        }
    previousGroup_ = g;
    paletteAttach(g);
}

void SetMstForm::markChosen(const QString& code)
{
    const int g = currentGroup_;
    const QChar c = code.isEmpty() ? QChar(u' ') : code.at(0);
    int added = 0;
    QString addedName;
    bool partsChanged = false;
    const bool regional = settings::prtIni().KirokuboKind() == 15;
    for (int k = 0; k < spots_[size_t(g)].size(); ++k) {
        if (!yellow_[size_t(g)][k])
            continue;
        paintHotspot(g, k, false);
        if (g == GroupObd)
            codes_[GroupObd] = QString(c);
        else
            SetMarks_Put(codes_[size_t(g)], k, c);
        QString text = SetMark_Text(c, wordMode());
        if (g == GroupAccept && category_ == 4 && wordMode())
            text = text.left(1);
        spots_[size_t(g)][k]->setText(text.trimmed().isEmpty() ? QString() : text);
        if (g == GroupAccept && !regional) {
            QString name;
            const int change = SetLinks_Apply(rows_[1], links_, k, c, category_, &name);
            if (change > 0) {
                ++added;
                addedName = name;
            }
            partsChanged |= change != 0;
        }
    }
    if (partsChanged)
        showList(1, added > 0 ? int(rows_[1].size()) - 1 : -1);
    if (added > 0)
        Msg_Exclamation(SetAutoAdd_Message(added, addedName), QStringLiteral("部品自動追加"));
    if (!selectAllNext_[size_t(g)]) {
        selectAllNext_[size_t(g)] = true;
        paint(SSCommand2[size_t(g)], kYellow);
    }
    if (MarkPalette)
        MarkPalette->Popup_Select(QString());
}

// ---- work and parts lists ----------------------------------------------------------------------------

void SetMstForm::showList(int kind, int current)
{
    QTableWidget* g = TDBGrid1[size_t(kind)];
    const QVector<SetItemRow>& rows = rows_[size_t(kind)];
    QSignalBlocker block(g);
    g->clearContents();
    g->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        g->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
        g->setItem(i, 1, new QTableWidgetItem(rows[i].code));
        g->setItem(i, 2, new QTableWidgetItem(rows[i].name));
        if (kind == 1)
            g->setItem(i, 3,
                       new QTableWidgetItem(rows[i].qty < 0 ? QString()
                                                            : QString::number(double(rows[i].qty), 'f', 1)));
    }
    if (current >= 0 && current < rows.size())
        g->setCurrentCell(current, 0);
}

void SetMstForm::loadMaster(int kind, const QString& nameContains)
{
    const QString table = CSComboBox3[size_t(kind)]->codeValue();
    if (table.isEmpty()) {
        master_[size_t(kind)].clear();
        TDBGrid2[size_t(kind)]->setRowCount(0);
        return;
    }
    const settings::Paths& paths = settings::paths();
    const QString file = kind == 0
                             ? (settings::sysIni().SagyoMstFile.isEmpty() ? QStringLiteral("作業マスター.mdb")
                                                                          : settings::sysIni().SagyoMstFile)
                             : (settings::sysIni().BuhinMstFile.isEmpty() ? QStringLiteral("部品マスター.mdb")
                                                                          : settings::sysIni().BuhinMstFile);
    QStringList order{sortColumn_[size_t(kind)]};
    if (sysKeyInt(settings::sysinit::kMasterLearning) != 0)
        order.prepend(QStringLiteral("優先度"));
    const MasterRows rows = MasterRows_Load({cfgpath::join(paths.DataBaseDir, file), table,
                                             kind == 0 ? QStringLiteral("指示名") : QStringLiteral("部品名"),
                                             QString(), order, nameContains});
    if (!rows.ok) {
        if (firstActivate_) {
            runState().WorkAbort = true;
            return;
        }
        Msg_Exclamation((rows.inUse
                             ? QStringLiteral("他の処理で部品ﾏｽﾀｰが使用されている為、ｵｰﾌﾟﾝ出来ませんでした。")
                             : rows.error) +
                            kCrLf + QStringLiteral("作業を中断します。"),
                        table + QStringLiteral("ﾏｽﾀｰﾃﾞｰﾀ－ﾍﾞｰｽ"));
        if (masterTablePos_[size_t(kind)] >= 0) {
            QSignalBlocker block(CSComboBox3[size_t(kind)]);
            CSComboBox3[size_t(kind)]->setCurrentIndex(masterTablePos_[size_t(kind)]);
        }
        runState().WorkAbort = false;
        return;
    }
    master_[size_t(kind)] = rows.rows;
    QTableWidget* g = TDBGrid2[size_t(kind)];
    QSignalBlocker block(g);
    g->clearContents();
    g->setRowCount(int(rows.rows.size()));
    for (int i = 0; i < rows.rows.size(); ++i) {
        g->setItem(i, 0, new QTableWidgetItem(rows.rows[i].code));
        g->setItem(i, 1, new QTableWidgetItem(rows.rows[i].name));
    }
    if (!rows.rows.isEmpty())
        g->setCurrentCell(0, 0);
    if (nameContains.isEmpty())
        masterTablePos_[size_t(kind)] = CSComboBox3[size_t(kind)]->currentIndex();
}

void SetMstForm::CSComboBox3_Click(int kind)
{
    const int pos = CSComboBox3[size_t(kind)]->currentIndex();
    if (pos < 0 || pos == masterTablePos_[size_t(kind)])
        return;
    loadMaster(kind, QString());
    TDBGrid1[size_t(kind)]->setFocus();
}

void SetMstForm::SSCommand4_Click(int index)
{
    const int kind = index / 2;
    QWidget* box = findChild<QWidget*>(QStringLiteral("SSFrame1_%1").arg(8 + kind));
    if (index % 2 == 0) {
        searchOpen_[size_t(kind)] = !searchOpen_[size_t(kind)];
        box->setVisible(searchOpen_[size_t(kind)]);
        paint(SSCommand4[size_t(index)],
              searchOpen_[size_t(kind)] ? QColor(255, 128, 128) : palette().color(QPalette::Button));
        if (searchOpen_[size_t(kind)]) {
            searchText[size_t(kind)]->clear();
            searchText[size_t(kind)]->setFocus();
        } else {
            masterTablePos_[size_t(kind)] = -1;
            loadMaster(kind, QString());
        }
        return;
    }
    if (searchText[size_t(kind)]->text().isEmpty())
        return;
    loadMaster(kind, searchText[size_t(kind)]->text());
}

void SetMstForm::SSCommand3_Click(int index)
{
    const int kind = index / 2;
    QVector<SetItemRow>& rows = rows_[size_t(kind)];
    if (index % 2 == 0) {
        const int row = TDBGrid1[size_t(kind)]->currentRow();
        if (rows.isEmpty() || row < 0 || row >= rows.size())
            return;
        const QString code = rows[row].code.mid(2).trimmed();
        const int current = SetList_Remove(rows, row);
        showList(kind, current);
        if (kind == 1)
            if (const PartLink* link = SetLink_OfPart(links_, code)) {
                SetMarks_Put(codes_[GroupAccept], link->position, u'ﾚ');
                if (QLabel* l = hotspot(GroupAccept, link->position))
                    l->setText(SetMark_Text(u'ﾚ', wordMode()).trimmed());
            }
        TDBGrid1[size_t(kind)]->setFocus();
        return;
    }
    const QString title = kind == 0 ? QStringLiteral("作業指示追加") : QStringLiteral("交換部品追加");
    QTableWidget* master = TDBGrid2[size_t(kind)];
    const int at = master->currentRow();
    if (rows.size() >= kSetListMax) {
        Msg_Exclamation(kind == 0 ? QStringLiteral("これ以上は作業を追加できません！")
                                  : QStringLiteral("これ以上は部品を追加できません！"),
                        title);
        master->setFocus();
        return;
    }
    if (at < 0 || at >= master_[size_t(kind)].size())
        return;
    const MasterRow& m = master_[size_t(kind)][at];
    const QString table = CSComboBox3[size_t(kind)]->codeValue();
    SetItemRow row{SetItem_Code(SetTable_Number(table), m.code), m.name, kind == 0 ? -1.0f : 1.0f};
    for (const SetItemRow& r : rows)
        if (r.name == row.name) {
            Msg_Exclamation(kind == 0 ? QStringLiteral("指定した作業は既に追加されています！")
                                      : QStringLiteral("指定した部品は既に追加されています！"),
                            title);
            master->setFocus();
            return;
        }
    bool linked = false;
    if (kind == 1) {
        const QString description = CSComboBox3[1]->column(CSComboBox3[1]->currentIndex(), 1);
        const SetLinkTable link = SetLinkTable_Of(description, category_);
        if (link == SetLinkTable::OtherCategory &&
            Msg_Exclamation(QStringLiteral("現在 [") + CSComboBox1->column(CSComboBox1->currentIndex(), 2) +
                                QStringLiteral("] のｾｯﾄﾊﾟﾀｰﾝを作成又は修正しようとしています。") + kCrLf +
                                QStringLiteral("選択された関連付け部品は対応していないため部品を追加しても関"
                                               "連付けは行なわれません。") +
                                kCrLf + QStringLiteral("よろしいですか?"),
                            title + QStringLiteral("（関連付け部品の選択）"), 1) != AnsOk) {
            master->setFocus();
            return;
        }
        linked = link == SetLinkTable::Linked;
        const std::optional<double> qty = askQuantity(m.name, 1);
        if (!qty) {
            master->setFocus();
            return;
        }
        row.qty = float(*qty);
    }
    SetList_Add(rows, row);
    showList(kind, int(rows.size()) - 1);
    if (linked)
        if (const PartLink* link = SetLink_OfPart(links_, m.code)) {
            SetMarks_Put(codes_[GroupAccept], link->position, link->mark.at(0));
            if (QLabel* l = hotspot(GroupAccept, link->position))
                l->setText(SetMark_Text(link->mark.at(0), wordMode()).trimmed());
        }
    master->setFocus();
}

void SetMstForm::quantityClick(int row)
{
    if (row < 0 || row >= rows_[1].size())
        return;
    const std::optional<double> qty =
        askQuantity(rows_[1][row].name, rows_[1][row].qty < 0 ? 0 : rows_[1][row].qty);
    if (!qty)
        return;
    rows_[1][row].qty = float(*qty);
    showList(1, row);
}

bool SetMstForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        for (int g = 0; g < 4; ++g)
            for (int k = 0; k < spots_[size_t(g)].size(); ++k)
                if (watched == spots_[size_t(g)][k]) {
                    hotspotClick(g, k);
                    return true;
                }
        // The right button drags a row between a master list and its selected list.
        for (int kind = 0; kind < 2; ++kind)
            for (int side = 0; side < 2; ++side) {
                QTableWidget* grid = side == 0 ? TDBGrid1[size_t(kind)] : TDBGrid2[size_t(kind)];
                if (watched == grid->viewport() && press->button() == Qt::RightButton) {
                    auto* drag = new QDrag(grid);
                    auto* data = new QMimeData;
                    data->setData(QString::fromLatin1(kDragFormat), QByteArray::number(side * 2 + kind));
                    drag->setMimeData(data);
                    drag->exec(Qt::CopyAction);
                    return true;
                }
            }
    } else if (event->type() == QEvent::DragEnter) {
        auto* e = static_cast<QDragEnterEvent*>(event);
        if (e->mimeData()->hasFormat(QString::fromLatin1(kDragFormat)))
            e->acceptProposedAction();
    } else if (event->type() == QEvent::Drop) {
        auto* e = static_cast<QDropEvent*>(event);
        const int from = e->mimeData()->data(QString::fromLatin1(kDragFormat)).toInt();
        const int side = from / 2, kind = from % 2;
        // A drop acts on the current row of the list of the target's kind.
        if (watched == TDBGrid1[size_t(kind)]->viewport() && side == 1)
            SSCommand3_Click(2 * kind + 1);
        else if (watched == TDBGrid2[size_t(kind)]->viewport() && side == 0)
            SSCommand3_Click(2 * kind);
        e->acceptProposedAction();
        return true;
    }
    return Screen::eventFilter(watched, event);
}

void SetMstForm::closeScreen()
{
    if (closed_)
        return;
    closed_ = true;
    if (MarkPalette)
        MarkPalette->Popup_Hide();
    QTimer::singleShot(0, this, [this] { Screen_Close(this); });
}

} // namespace lm::masters
