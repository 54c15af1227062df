#include "masters/ui/BuhinDefForm.h"

#include "base/files.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "controls/CSComboBox.h"
#include "controls/ImText.h"
#include "controls/Preview.h"
#include "controls/button_focus.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "masters/ui/row_grid.h"
#include "platform/dao/dao_error.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "print/print_target.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/db_error.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::masters
{

namespace
{

const QString kCaption = QStringLiteral("交換部品と目視点検項目との関連付け");
const QString kSearch = QStringLiteral("検索");
const QString kSearchNext = QStringLiteral("次検索");
// A command that met the section changed by another workstation since the list was shown.
const QString kLinksChanged = QStringLiteral("関連付けデータが他の端末で変更されています｡") +
                              QStringLiteral("\r\n") +
                              QStringLiteral("最新の内容を表示しますので確認して下さい｡");
const QString kLinkPaper = QStringLiteral("部品関連付けデータ");
const QString kGuideList =
    QStringLiteral("関連付けする部品を下記リストから選択し「選択」ボタンをクリックするか、") +
    QStringLiteral("リスト内の部品名をダブルクリックして部品を選択して下さい。");
const QString kGuideClosed =
    QStringLiteral("関連付ける部品を下記リストから選択して「選択」ボタンをクリックするか、") +
    QStringLiteral("リスト内の部品名をダブルクリックして部品を選択して下さい。");

QLabel* words(const char16_t* text, QWidget* parent)
{
    auto* l = new QLabel(QString::fromUtf16(text), parent);
    l->setWordWrap(true);
    return l;
}

} // namespace

BuhinDefForm::BuhinDefForm() : Screen(ScreenId::BuhinDefForm)
{
    setWindowTitle(kCaption);
    build();
}

BuhinDefForm::~BuhinDefForm() = default;

void BuhinDefForm::build()
{
    auto* box = new QVBoxLayout(this);
    auto* focus = new ButtonFocusColour(this);
    SSFrame1[0] = new QGroupBox(this);
    auto* kindRow = new QHBoxLayout(SSFrame1[0]);
    kindRow->addWidget(words(u"記録簿の種類", SSFrame1[0]));
    for (int i = 0; i < 3; ++i) {
        CSComboBox2[size_t(i)] = new CSComboBox(this);
        CSComboBox2[size_t(i)]->setObjectName(QStringLiteral("CSComboBox2_%1").arg(i));
    }
    kindRow->addWidget(CSComboBox2[0]);
    kindRow->addStretch(1);
    box->addWidget(SSFrame1[0]);

    auto* sides = new QHBoxLayout;
    SSFrame1[1] = new QGroupBox(this);
    auto* left = new QVBoxLayout(SSFrame1[1]);
    auto* area = new QHBoxLayout;
    area->addWidget(words(u"部位", SSFrame1[1]));
    CSComboBox1 = new CSComboBox(SSFrame1[1]);
    CSComboBox1->setObjectName(QStringLiteral("CSComboBox1"));
    CSComboBox1->setColumnWidths({0, 30});
    area->addWidget(CSComboBox1, 1);
    for (int i = 0; i < 2; ++i) {
        SSCommand2[size_t(i)] = new QPushButton(i == 0 ? kSearch : QStringLiteral("サーチ"), SSFrame1[1]);
        SSCommand2[size_t(i)]->setObjectName(QStringLiteral("SSCommand2_%1").arg(i));
        connect(SSCommand2[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand2_Click(i); });
    }
    SSCommand2[0]->setToolTip(QStringLiteral("部品名検索文字列入力ボックスが表示されます。"));
    SSCommand2[1]->setToolTip(QStringLiteral("入力された文字列が含まれる部品名の検索を開始します。"));
    focus->watch(SSCommand2[1]);
    // Enter in the search text moves here; a second Enter starts the search.
    SSCommand2[1]->setAutoDefault(true);
    area->addWidget(SSCommand2[0]);
    left->addLayout(area);
    auto* search = new QHBoxLayout;
    imText1 = new ImText(SSFrame1[1]);
    imText1->setObjectName(QStringLiteral("imText1"));
    search->addWidget(imText1, 1);
    search->addWidget(SSCommand2[1]);
    left->addLayout(search);
    SSCheck1 = new QCheckBox(QStringLiteral("自動項目検索 ＯＮ"), SSFrame1[1]);
    SSCheck1->setObjectName(QStringLiteral("SSCheck1"));
    left->addWidget(SSCheck1);
    Label1_1 = new QLabel(SSFrame1[1]);
    Label1_1->setWordWrap(true);
    left->addWidget(Label1_1);
    TDBGrid1 = RowGrid_Make({QStringLiteral("コード"), QStringLiteral("部品名"), QStringLiteral("単価")},
                            SSFrame1[1], QStringLiteral("TDBGrid1"));
    // Widths that keep every column of both grids in sight at the screen's smallest size.
    TDBGrid1->setColumnWidth(0, 80);
    TDBGrid1->setColumnWidth(1, 180);
    TDBGrid1->setColumnWidth(2, 70);
    left->addWidget(TDBGrid1, 1);
    sides->addWidget(SSFrame1[1], 2);

    SSFrame1[2] = new QGroupBox(this);
    auto* right = new QVBoxLayout(SSFrame1[2]);
    right->addWidget(words(u"① まず左記部品名から部品を選択し次の文章を完成させて下さい。", SSFrame1[2]));
    for (int i = 0; i < 2; ++i) {
        SSPanel1[size_t(i)] = new QLabel(SSFrame1[2]);
        SSPanel1[size_t(i)]->setObjectName(QStringLiteral("SSPanel1_%1").arg(i));
        SSPanel1[size_t(i)]->setFrameShape(QFrame::Panel);
        SSPanel1[size_t(i)]->setFrameShadow(QFrame::Sunken);
        SSPanel1[size_t(i)]->setMinimumWidth(150);
    }
    auto* line1 = new QHBoxLayout;
    line1->addWidget(words(u"交換部品入力で", SSFrame1[2]));
    line1->addWidget(SSPanel1[0], 1);
    line1->addWidget(words(u"が入力されたら", SSFrame1[2]));
    right->addLayout(line1);
    auto* line2 = new QHBoxLayout;
    line2->addWidget(words(u"記録簿の", SSFrame1[2]));
    line2->addWidget(SSPanel1[1]);
    CSComboBox2[1]->setColumnWidths({36, 0});
    line2->addWidget(CSComboBox2[1], 1);
    line2->addWidget(words(u"に", SSFrame1[2]));
    right->addLayout(line2);
    auto* line3 = new QHBoxLayout;
    line3->addWidget(words(u"記号", SSFrame1[2]));
    line3->addWidget(CSComboBox2[2]);
    line3->addWidget(words(u"を自動的にセットします。", SSFrame1[2]));
    line3->addStretch(1);
    right->addLayout(line3);
    right->addWidget(words(
        u"記録簿の複数の項目に記号をセットする場合は「登録」後、もう一度同じ部品を選択して", SSFrame1[2]));
    right->addWidget(words(u"記録簿の項目および記号を選択して下さい。", SSFrame1[2]));
    right->addWidget(words(
        u"② 既に設定してある内容を検索する場合には左記部品名から部品を選択するか、上の文章の", SSFrame1[2]));
    const char16_t* captions[7] = {u"選択", u"この関連付け設定を登録", u"検索", u"削除", u"", u" 印字",
                                   u" 終了"};
    for (int i = 0; i < 7; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(captions[i]), this);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        SSCommand1[size_t(i)] = b;
        focus->watch(b);
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    }
    SSCommand1[0]->setToolTip(
        QStringLiteral("下記【部品マスター】リストで選択された行の部品を関連付け部品として選択します。。"));
    SSCommand1[1]->setToolTip(QStringLiteral("下記に設定された内容を部品関連付けファイルに登録します。"));
    SSCommand1[2]->setToolTip(QStringLiteral("上記文章に設定された部品名または記録簿項目名を検索します。"));
    SSCommand1[4]->setToolTip(QStringLiteral("印刷プレビュー"));
    left->addWidget(SSCommand1[0]);
    auto* line4 = new QHBoxLayout;
    line4->addWidget(words(u"記録簿の項目を選択後", SSFrame1[2]));
    line4->addWidget(SSCommand1[2]);
    line4->addWidget(words(u"をクリックして下さい。", SSFrame1[2]));
    line4->addStretch(1);
    right->addLayout(line4);
    auto* line5 = new QHBoxLayout;
    line5->addWidget(words(
        u"③ 既に設定してある内容を削除する場合には下記設定内容リストから削除する項目を選択後", SSFrame1[2]));
    line5->addWidget(SSCommand1[3]);
    line5->addWidget(words(u"をクリックして下さい。", SSFrame1[2]));
    right->addLayout(line5);
    right->addWidget(SSCommand1[1]);
    TDBGrid2 =
        RowGrid_Make({QStringLiteral("部品コード"), QStringLiteral("部品名"), QStringLiteral("記録簿項目名"),
                      QStringLiteral("記号"), QStringLiteral("目視番号")},
                     SSFrame1[2], QStringLiteral("TDBGrid2"));
    TDBGrid2->setColumnWidth(0, 80);
    TDBGrid2->setColumnWidth(1, 140);
    TDBGrid2->setColumnWidth(2, 200);
    TDBGrid2->setColumnWidth(3, 40);
    TDBGrid2->setColumnWidth(4, 64);
    right->addWidget(TDBGrid2, 1);
    sides->addWidget(SSFrame1[2], 3);
    box->addLayout(sides, 1);
    auto* foot = new QHBoxLayout;
    foot->addStretch(1);
    for (int i = 4; i <= 6; ++i)
        foot->addWidget(SSCommand1[size_t(i)]);
    box->addLayout(foot);

    CSComboBox2[2]->addEntries({QStringLiteral(" × (交換)"),
                                LinkMarkChar(1) + QStringLiteral(" (分解・交換)"),
                                QStringLiteral(" Ｌ  (給油(水))")});
    CSComboBox2[2]->setCurrentIndex(-1);
    for (int i = 0; i < 3; ++i)
        connect(CSComboBox2[size_t(i)], &QComboBox::activated, this, [this, i] { CSComboBox2_Click(i); });
    connect(CSComboBox1, &QComboBox::currentIndexChanged, this, [this] { CSComboBox1_Click(); });
    connect(TDBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { pickPart(); });
    connect(SSCheck1, &QCheckBox::clicked, this, [this] { SSCheck1_Click(); });
    TDBGrid1->installEventFilter(this);
    imText1->installEventFilter(this);
    setMinimumSize(1000, 600);
}

QString BuhinDefForm::partsPath() const
{
    return PartLinks_Place(0).partsMaster;
}

void BuhinDefForm::Form_Load()
{
    Form_LockDropDowns(this);
    const QString bmp = settings::paths().BmpDir;
    const std::pair<int, const char16_t*> pictures[] = {
        {4, u"印刷ﾌﾟﾚﾋﾞｭｰ.gif"}, {5, u"印刷.gif"}, {6, u"終了.gif"}};
    for (const auto& [i, file] : pictures)
        SSCommand1[size_t(i)]->setIcon(QIcon(QPixmap(Picture_Path(bmp, QString::fromUtf16(file)))));
    kinds_ = LinkKinds_List(settings::prtIni().KirokuboVersion(), settings::prtIni().NirinLayoutExists);
    {
        QSignalBlocker block(CSComboBox2[0]);
        for (const LinkKind& k : kinds_)
            CSComboBox2[0]->addItem(k.text);
        CSComboBox2[0]->setCurrentIndex(-1);
    }
    LinkFormFirst = true;
    show();
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void BuhinDefForm::Form_Activate()
{
    placeInArea(8);
    if (!LinkFormFirst || closed_)
        return;
    preview_ = std::make_unique<Preview>();
    connect(preview_.get(), &Preview::PrevBtnClick, this, &BuhinDefForm::Preview_PrevBtnClick);
    print::usePrinterTarget();
    runState().WorkAbort = false;
    Label1_1->setText(kGuideList);
    imText1->setVisible(false);
    SSCommand2[1]->setVisible(false);
    QStringList entries;
    try {
        for (const TableInfo& t : MasterTables_Read(partsPath()))
            if (!t.description.isEmpty() &&
                !(t.name.size() == 5 && t.name.startsWith(QStringLiteral("M部品９")) &&
                  t.name.at(4) >= u'５' && t.name.at(4) <= u'９'))
                entries << t.name + u';' + t.description;
    } catch (const dao::DaoError&) {
        Err_Raise(DbNotOpened, QStringLiteral("部品マスター"), QString());
        DbError_Report(kCaption + QStringLiteral("(Form_Active)"));
        closeScreen();
        return;
    }
    {
        QSignalBlocker block(CSComboBox1);
        CSComboBox1->addEntries(entries);
        CSComboBox1->setCurrentIndex(-1);
    }
    LinkAreaLast = -1;
    SSFrame1[1]->setEnabled(false);
    SSFrame1[2]->setEnabled(false);
    CSComboBox2[0]->setFocus();
    LinkFormFirst = false;
}

void BuhinDefForm::Form_Unload(int& cancel)
{
    (void)cancel;
    if (preview_)
        preview_->Close();
    print::usePrinterTarget();
}

int BuhinDefForm::currentLink() const
{
    const int r = TDBGrid2->currentRow();
    return r >= 0 && r < LinkTbl.size() ? r : -1;
}

void BuhinDefForm::CSComboBox2_Click(int index)
{
    CSComboBox* list = CSComboBox2[size_t(index)];
    if (!list->isEnabled() || list->currentIndex() < 0)
        return;
    if (index == 0) {
        loadKind(list->currentIndex());
    } else if (index == 1) {
        SSCommand1[2]->setText(kSearch);
        CSComboBox2[2]->setFocus();
    } else {
        SSCommand1[1]->setFocus();
    }
}

void BuhinDefForm::clearInputs()
{
    SSPanel1[0]->clear();
    CSComboBox2[1]->setCurrentIndex(-1);
    CSComboBox2[2]->setCurrentIndex(-1);
}

void BuhinDefForm::loadKind(int position)
{
    if (position < 0 || position >= kinds_.size())
        return;
    category_ = kinds_[position].category;
    clearInputs();
    SSPanel1[1]->setText(kinds_[position].text);
    SSCommand1[2]->setText(kSearch);
    place_ = PartLinks_Place(category_);
    LinkSection = place_.section;
    SSFrame1[1]->setEnabled(true);
    SSFrame1[2]->setEnabled(true);
    if (CSComboBox1->currentIndex() < 0 && CSComboBox1->count() > 0) {
        const QString wanted = settings::sysIni().key.S[settings::sysinit::kPartsMstTable];
        const int preset = wanted.isEmpty() ? -1 : CSComboBox1->findCode(wanted);
        // A 部品テーブル that names no table of the list (a record-book parts table) shows the first one.
        CSComboBox1->setCurrentIndex(preset >= 0 ? preset : 0);
        if (closed_)
            return;
    }
    const auto& p = settings::prtIni();
    BookItemTbl = LinkItems_Read(settings::paths().DataDir, category_, p.KirokuboVersion(), p.KirokuboKind());
    {
        QSignalBlocker block(CSComboBox2[1]);
        CSComboBox2[1]->clear();
        for (int i = 0; i < BookItemTbl.size(); ++i)
            CSComboBox2[1]->addEntry(BookItemTbl[i] + u';' + QString::number(i));
        CSComboBox2[1]->setCurrentIndex(-1);
    }
    reloadLinks();
    showLinks(LinkTbl.isEmpty() ? -1 : 0);
    TDBGrid1->setFocus();
}

void BuhinDefForm::showLinks(int current)
{
    QSignalBlocker block(TDBGrid2);
    TDBGrid2->clearContents();
    TDBGrid2->setRowCount(int(LinkTbl.size()));
    for (int i = 0; i < LinkTbl.size(); ++i) {
        const LinkRow& r = LinkTbl[i];
        const QString cells[5] = {r.link.code, r.link.name, r.itemName, r.markChar,
                                  QString::number(r.link.position)};
        for (int c = 0; c < 5; ++c)
            TDBGrid2->setItem(i, c, new QTableWidgetItem(cells[c]));
    }
    if (current >= 0 && current < LinkTbl.size())
        TDBGrid2->setCurrentCell(current, 0);
}

void BuhinDefForm::CSComboBox1_Click()
{
    const int pos = CSComboBox1->currentIndex();
    if (pos < 0 || pos == LinkAreaLast || closed_)
        return;
    loadParts(QString());
    if (closed_)
        return;
    LinkAreaLast = pos;
    TDBGrid1->setFocus();
}

void BuhinDefForm::loadParts(const QString& nameContains)
{
    const QString table = CSComboBox1->codeValue();
    const MasterRows rows = MasterRows_Load({partsPath(),
                                             table,
                                             QStringLiteral("部品名"),
                                             QStringLiteral("単価"),
                                             {QStringLiteral("コード")},
                                             nameContains});
    if (!rows.ok) {
        Err_Raise(rows.inUse ? DbLocked : DbTableError, QStringLiteral("部品マスター"), table);
        DbError_Report(QStringLiteral("部品関連付け"));
        closeScreen();
        return;
    }
    parts_ = rows.rows;
    QSignalBlocker block(TDBGrid1);
    TDBGrid1->clearContents();
    TDBGrid1->setRowCount(int(parts_.size()));
    for (int i = 0; i < parts_.size(); ++i) {
        TDBGrid1->setItem(i, 0, new QTableWidgetItem(parts_[i].code));
        TDBGrid1->setItem(i, 1, new QTableWidgetItem(parts_[i].name));
        TDBGrid1->setItem(i, 2, new QTableWidgetItem(QString::number(parts_[i].price)));
    }
    if (!parts_.isEmpty())
        TDBGrid1->setCurrentCell(0, 0);
}

void BuhinDefForm::searchBox(bool open)
{
    searchOpen_ = open;
    SSCommand2[0]->setStyleSheet(open ? QStringLiteral("background-color: rgb(255, 128, 128);") : QString());
    Label1_1->setText(open ? QStringLiteral("次の文字列を含む部品名の検索を行ないます。") : kGuideClosed);
    imText1->setVisible(open);
    SSCommand2[1]->setVisible(open);
    if (open) {
        imText1->clear();
        imText1->setFocus();
        return;
    }
    if (CSComboBox1->currentIndex() >= 0)
        loadParts(QString());
    TDBGrid1->setFocus();
}

void BuhinDefForm::SSCommand2_Click(int index)
{
    if (index == 0) {
        searchBox(!searchOpen_);
        return;
    }
    if (imText1->text().isEmpty() || CSComboBox1->currentIndex() < 0)
        return;
    loadParts(imText1->text());
    TDBGrid1->setFocus();
}

void BuhinDefForm::pickPart()
{
    const int row = TDBGrid1->currentRow();
    if (row < 0 || row >= parts_.size())
        return;
    LinkPartCode = parts_[row].code;
    SSPanel1[0]->setText(parts_[row].name.trimmed());
    SSCommand1[2]->setText(kSearch);
    CSComboBox2[1]->setCurrentIndex(-1);
    CSComboBox2[2]->setCurrentIndex(-1);
    if (SSCheck1->isChecked())
        CSComboBox2[1]->setCurrentIndex(LinkItem_AutoSearch(SSPanel1[0]->text(), BookItemTbl));
    CSComboBox2[1]->setFocus();
}

void BuhinDefForm::SSCheck1_Click()
{
    if (SSCheck1->isChecked())
        Msg_Info(LinkAutoSearch_Explanation(), QStringLiteral("検索機能の説明"));
}

void BuhinDefForm::SSCommand1_Click(int index)
{
    if (closed_)
        return;
    switch (index) {
    case 0:
        pickPart();
        break;
    case 1:
        registerLink();
        break;
    case 2:
        searchLinks();
        break;
    case 3:
        deleteLink();
        break;
    case 4:
        if (!printChecks(QStringLiteral("部品関連付け印字")))
            return;
        print::usePreviewTarget(*preview_);
        preview_->PreviewType = 2;
        preview_->setFormWidth(15300);
        preview_->setFormHeight(10350);
        preview_->setZoom(90);
        print::Printer_Select(0, kLinkPaper, 0, 0);
        LinkList_Font();
        doc_ = listDoc();
        doc_.page = 1;
        LinkList_PrintPage(doc_);
        break;
    case 5: {
        if (!printChecks(QStringLiteral("部品関連付け印字")))
            return;
        doc_ = listDoc();
        if (!LinkList_Print(doc_))
            closeScreen();
        break;
    }
    case 6:
        closeScreen();
        break;
    default:
        break;
    }
}

void BuhinDefForm::registerLink()
{
    const QString title = QStringLiteral("部品関連付け登録");
    const QString part = SSPanel1[0]->text();
    const int itemAt = CSComboBox2[1]->currentIndex();
    const int mark = CSComboBox2[2]->currentIndex();
    const LinkCheck check =
        LinkRegister_Check(category_ >= 0 && !SSPanel1[1]->text().isEmpty(), part, itemAt, mark);
    if (!check.message.isEmpty()) {
        Msg_Exclamation(check.message, title);
        QWidget* targets[4] = {CSComboBox2[0], TDBGrid1, CSComboBox2[1], CSComboBox2[2]};
        targets[check.focus]->setFocus();
        return;
    }
    const QString itemName = CSComboBox2[1]->column(itemAt, 0);
    const int position = CSComboBox2[1]->column(itemAt, 1).toInt();
    const int k = LinkRow_Duplicate(LinkTbl, part, itemName);
    PartLink link;
    LinkChange r;
    if (k >= 0) {
        int buttons = 4;
        if (Msg_Question(LinkOverwrite_Question(part, itemName, LinkTbl[k]),
                         QStringLiteral("上書き確認メッセージ"), buttons) != AnsYes) {
            clearInputs();
            return;
        }
        r = PartLinks_SetMark(place_, LinkTbl[k].link, mark);
        link = LinkTbl[k].link;
        link.markNo = mark;
    } else {
        link.code = LinkPartCode;
        link.name = part;
        link.position = position;
        link.markNo = mark;
        link.mark = LinkMarkCode(mark);
        r = PartLinks_Add(place_, link);
    }
    if (r == LinkChange::GivenUp)
        return;
    if (r == LinkChange::Failed) {
        closeScreen();
        return;
    }
    // The list shows the section as the file holds it now, with what other workstations wrote.
    reloadLinks();
    if (r == LinkChange::Stale) {
        // The inputs stay, to be registered again over what is stored now.
        Msg_Exclamation(kLinksChanged, title);
        showLinks(LinkTbl.isEmpty() ? -1 : 0);
        return;
    }
    showLinks(LinkRow_Find(LinkTbl, link));
    clearInputs();
    SSCommand1[2]->setText(kSearch);
}

void BuhinDefForm::searchLinks()
{
    const QString title = QStringLiteral("部品関連付け検索");
    if (category_ < 0) {
        Msg_Exclamation(QStringLiteral("記録簿の種類が選択されていません｡"), title);
        CSComboBox2[0]->setFocus();
        return;
    }
    if (LinkTbl.isEmpty()) {
        Msg_Exclamation(LinkSection + QStringLiteral("の関連付けデータは何も設定されていません。"), title);
        return;
    }
    const QString part = SSPanel1[0]->text();
    const QString item = CSComboBox2[1]->currentIndex() >= 0
                             ? CSComboBox2[1]->column(CSComboBox2[1]->currentIndex(), 0)
                             : QString();
    if (part.isEmpty() && item.isEmpty()) {
        Msg_Exclamation(QStringLiteral("部品名、記録簿項目名のいずれも選択されていないため") +
                            QStringLiteral("検索できません。"),
                        title);
        TDBGrid1->setFocus();
        return;
    }
    const bool fresh = SSCommand1[2]->text() == kSearch;
    if (fresh)
        LinkSearchFrom = 0;
    const int g = LinkRow_Search(LinkTbl, LinkSearchFrom, part, item);
    if (g >= 0) {
        TDBGrid2->setCurrentCell(g, 0);
        LinkSearchFrom = g + 1;
        SSCommand1[2]->setText(kSearchNext);
        return;
    }
    SSCommand1[2]->setText(kSearch);
    Msg_Exclamation(fresh ? QStringLiteral("データが存在しません。")
                          : QStringLiteral("これ以上データが存在しません。"),
                    title);
    clearInputs();
}

void BuhinDefForm::deleteLink()
{
    const int h = currentLink();
    if (LinkTbl.isEmpty() || h < 0)
        return;
    int buttons = 256;
    if (Msg_Question(LinkDelete_Question(LinkTbl[h]), QStringLiteral("削除確認メッセージ"), buttons) !=
        AnsYes)
        return;
    const LinkChange r = PartLinks_Delete(place_, LinkTbl[h].link);
    if (r == LinkChange::GivenUp)
        return;
    if (r == LinkChange::Failed) {
        closeScreen();
        return;
    }
    reloadLinks();
    if (r == LinkChange::Stale)
        Msg_Exclamation(kLinksChanged, QStringLiteral("部品関連付け削除"));
    showLinks(LinkRow_AfterDelete(h, int(LinkTbl.size())));
    SSCommand1[2]->setText(kSearch);
}

void BuhinDefForm::reloadLinks()
{
    LinkTbl = LinkRows_Of(PartLinks_Load(place_.file, LinkSection), BookItemTbl);
}

bool BuhinDefForm::printChecks(const QString& title)
{
    if (category_ < 0) {
        Msg_Exclamation(QStringLiteral("記録簿の種類が選択されていません｡"), title);
        CSComboBox2[0]->setFocus();
        return false;
    }
    if (LinkTbl.isEmpty()) {
        Msg_Exclamation(LinkSection + QStringLiteral("の関連付けデータは何も設定されていません。"), title);
        return false;
    }
    return true;
}

LinkListDoc BuhinDefForm::listDoc() const
{
    LinkListDoc d;
    d.kindText = SSPanel1[1]->text();
    d.section = LinkSection;
    d.rows = LinkTbl;
    d.today = env::now().date();
    return d;
}

void BuhinDefForm::Preview_PrevBtnClick(int btnNo)
{
    const auto redraw = [this] {
        preview_->Cls();
        LinkList_Font();
        LinkList_PrintPage(doc_);
    };
    if (btnNo == 0 && doc_.page > 1) {
        --doc_.page;
        redraw();
    } else if (btnNo == 1 && doc_.page < doc_.pages.pageCount) {
        ++doc_.page;
        redraw();
    } else if (btnNo == 2 || btnNo == 3) {
        preview_->Close();
        print::usePrinterTarget();
        if (btnNo == 3)
            SSCommand1_Click(5);
    }
}

bool BuhinDefForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == TDBGrid1) {
                pickPart();
                return true;
            }
            if (watched == imText1) {
                SSCommand2[1]->setFocus();
                return true;
            }
        }
    }
    return Screen::eventFilter(watched, event);
}

void BuhinDefForm::closeScreen()
{
    if (closed_)
        return;
    closed_ = true;
    QTimer::singleShot(0, this, [this] { Screen_Close(this); });
}

} // namespace lm::masters
