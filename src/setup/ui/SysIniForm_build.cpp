// The settings screen's pages and their controls, built once by the constructor.
#include "controls/form_helpers.h"
#include "setup/ui/SysIniForm.h"

#include "base/config_paths.h"
#include "base/files.h"
#include "base/messages.h"
#include "controls/BrowseDialog.h"
#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/button_focus.h"
#include "lmstool/link_programs.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "setup/sysini_aids.h"
#include "setup/sysini_basic.h"
#include "setup/sysini_line.h"
#include "setup/sysini_link.h"
#include "setup/sysini_masters.h"
#include "setup/sysini_ports.h"
#include "setup/sysini_register.h"
#include "setup/sysini_share.h"
#include "setup/sysini_tools.h"
#include "setup/ui/setup_widgets.h"
#include "store/job_db.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::setup
{

// Page 0. The page is made without a parent and belongs to nobody until build() hands it to
// SSTab1->addTab, which takes it over. Every control is made here and stored in its member array,
// so the rest of the form reaches it by index and not through the layout.
QWidget* SysIniForm::buildBasic()
{
    auto* page = new QWidget;
    SSFrame1[0] = new QGroupBox(page);
    SSFrame1[0]->setObjectName(QStringLiteral("SSFrame1_0"));
    (new QVBoxLayout(page))->addWidget(SSFrame1[0]);
    auto* grid = new QGridLayout(SSFrame1[0]);
    // Stores the box under its option index, whatever name it goes by. BcEditAfterResult is the
    // exception in naming only: it is passed on as iCheck3 number 12, the number buildAids leaves
    // out, while its pointer stays in LvCheck1.
    const auto check = [&](QWidget* parent, int index, const QString& caption) {
        LvCheck1[size_t(index)] = checkBox(
            parent, index == BcEditAfterResult ? QStringLiteral("iCheck3") : QStringLiteral("LvCheck1"),
            index == BcEditAfterResult ? 12 : index, caption);
        return LvCheck1[size_t(index)];
    };
    // The index is the slot in CSComboBox1 and not the order of creation: this page makes 2, 1, 0
    // and then 3. Code that fills the lists must go by the slot.
    const auto combo = [&](QWidget* parent, int index) {
        CSComboBox1[size_t(index)] = codeCombo(parent, QStringLiteral("CSComboBox1"), index);
        return CSComboBox1[size_t(index)];
    };

    // The group numbers on this page run 0 to 9 without a 6, so a loop over SSFrame1 has to expect
    // an empty slot there.
    QGroupBox* bureau =
        frameOf(SSFrame1, QStringLiteral("SSFrame1"), 1, QStringLiteral("管轄陸運局"), SSFrame1[0]);
    (new QVBoxLayout(bureau))->addWidget(combo(bureau, 2));
    QGroupBox* marks =
        frameOf(SSFrame1, QStringLiteral("SSFrame1"), 2, QStringLiteral("目視記号入力"), SSFrame1[0]);
    auto* ml = new QVBoxLayout(marks);
    ml->addWidget(combo(marks, 1));
    auto* mrow = new QHBoxLayout;
    mrow->addWidget(check(marks, BcBlankCheck, QStringLiteral("空欄チェック")));
    mrow->addWidget(check(marks, BcAllMarks, QStringLiteral("全記号対応")));
    ml->addLayout(mrow);

    QGroupBox* history = frameOf(SSFrame1, QStringLiteral("SSFrame1"), 4,
                                 QStringLiteral("入庫データ履歴 (最大過去５回分)"), SSFrame1[0]);
    auto* hl = new QGridLayout(history);
    // The row number doubles as the option index in the loop below: row 2, the work instructions,
    // gets LvCheck1[2]. The captions must therefore stay in the order of the first four options.
    const char16_t* labels[4] = {u"顧客車両データ ･･･", u"計測結果データ ･･･", u"作業指示データ ･･･",
                                 u"交換部品データ ･･･"};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(QString::fromUtf16(labels[i]), history);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        hl->addWidget(label, i, 0);
        hl->addWidget(check(history, i, QStringLiteral("管理する")), i, 1);
    }
    // Row 4 lies directly under the four history rows 0 to 3 and spans both the caption and the
    // box column.
    hl->addWidget(check(history, BcUsedNoHistory, QStringLiteral("中古新規車は履歴管理しない")), 4, 0, 1, 2);

    QGroupBox* printer =
        frameOf(SSFrame1, QStringLiteral("SSFrame1"), 3, QStringLiteral("プリンター"), SSFrame1[0]);
    auto* pl = new QGridLayout(printer);
    pl->addWidget(combo(printer, 0), 0, 0, 1, 3);
    // setToolTip returns nothing, so this box can't be passed straight to the layout as the others
    // are; the next statement takes it back out of LvCheck1.
    check(printer, BcMonoPrint, QStringLiteral("全てモノクローム(黒一色)データとして出力"))
        ->setToolTip(QStringLiteral("チェックを付けるとカラーリボン使用時でもモノクロ印字になります"));
    pl->addWidget(LvCheck1[BcMonoPrint], 1, 0, 1, 3);
    auto* fontLabel = new QLabel(QStringLiteral("印字フォント(共通)"), printer);
    fontLabel->setObjectName(QStringLiteral("Label1_4"));
    pl->addWidget(fontLabel, 2, 0, 1, 3);
    const char16_t* fonts[3] = {u"標準", u"表示用と同じ", u"指定"};
    // The group keeps the three buttons exclusive. They are added without ids, so Qt gives them
    // negative ones; the choice has to be read from the position in SSOption1 and not from the
    // group's id.
    auto* fontGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        // The array counts from 0 but the object names from 4, so SSOption1[2] is named
        // SSOption1_6. The names SSOption1_0 to SSOption1_3 are taken by the first scanner group
        // in buildTools.
        SSOption1[size_t(i)] =
            radioButton(printer, QStringLiteral("SSOption1_%1").arg(4 + i), QString::fromUtf16(fonts[i]));
        fontGroup->addButton(SSOption1[size_t(i)]);
        pl->addWidget(SSOption1[size_t(i)], 3, i);
    }
    pl->addWidget(combo(printer, 3), 4, 0, 1, 3);

    QGroupBox* refresh = frameOf(SSFrame1, QStringLiteral("SSFrame1"), 7,
                                 QStringLiteral("進捗データ更新タイミング"), SSFrame1[0]);
    auto* rl = new QGridLayout(refresh);
    ImNumber1 = numberField(refresh, QStringLiteral("ImNumber1"), 0);
    // The box has no caption of its own: box, number field and the label after them read as one
    // sentence across the row.
    rl->addWidget(check(refresh, BcTimedRefresh, QString()), 0, 0);
    rl->addWidget(ImNumber1, 0, 1);
    rl->addWidget(new QLabel(QStringLiteral("秒毎に更新(推奨300秒)"), refresh), 0, 2);
    rl->addWidget(check(refresh, BcSpaceRefresh, QStringLiteral("空白キーを押した時に更新")), 1, 0, 1, 3);

    QGroupBox* link = frameOf(SSFrame1, QStringLiteral("SSFrame1"), 5,
                              QStringLiteral("目視記号と作業指示の連動"), SSFrame1[0]);
    auto* ll = new QVBoxLayout(link);
    ll->addWidget(check(link, BcWorkAutoAdd, QStringLiteral("目視記号に連動して追加削除")));
    // A separate group from the font buttons, so choosing here leaves the font choice alone. As
    // there, no ids are given and the position in LvChoice1 is the value.
    auto* marksGroup = new QButtonGroup(this);
    const char16_t* kept[2] = {u"レ､／､Ｐ､空白 は追加しない", u"レ､／､Ｐ は追加しない"};
    for (int i = 0; i < 2; ++i) {
        LvChoice1[size_t(i)] =
            radioButton(link, QStringLiteral("LvChoice1_0_%1").arg(i), QString::fromUtf16(kept[i]));
        marksGroup->addButton(LvChoice1[size_t(i)]);
        ll->addWidget(LvChoice1[size_t(i)]);
    }
    QGroupBox* work =
        frameOf(SSFrame1, QStringLiteral("SSFrame1"), 8, QStringLiteral("作業指示"), SSFrame1[0]);
    auto* wl = new QVBoxLayout(work);
    wl->addWidget(check(work, BcOtherItems, QStringLiteral("その他の点検項目を含める")));
    wl->addWidget(check(work, BcSpecialItems, QStringLiteral("特殊な点検項目を含める")));
    wl->addWidget(check(work, BcPartsInput, QStringLiteral("交換部品も入力する")));
    wl->addWidget(check(work, BcEditAfterResult, QStringLiteral("整備結果入力後も編集する")));
    QGroupBox* base = frameOf(SSFrame1, QStringLiteral("SSFrame1"), 9,
                              QStringLiteral("車両登録時の使用本拠地"), SSFrame1[0]);
    const QString baseTip =
        QStringLiteral("使用者住所が不明で富士山ナンバーの場合は事業場所在地で静岡県か山梨県か識別します");
    base->setToolTip(baseTip);
    (new QVBoxLayout(base))
        ->addWidget(check(base, BcBaseAutoGet,
                          QStringLiteral("使用者の住所(不明な場合は車両登録番号の支局名)から自動取得する")));
    LvCheck1[BcBaseAutoGet]->setToolTip(baseTip);

    grid->addWidget(bureau, 0, 0);
    grid->addWidget(marks, 1, 0);
    grid->addWidget(history, 2, 0);
    grid->addWidget(refresh, 3, 0);
    // The printer group is the tallest on its side and spans rows 0 and 1, next to both the bureau
    // and the marks group.
    grid->addWidget(printer, 0, 1, 2, 1);
    grid->addWidget(link, 2, 1);
    grid->addWidget(work, 3, 1);
    grid->addWidget(base, 4, 0, 1, 2);
    // Row 5 holds nothing. Giving it the only stretch makes it take the spare height, so the
    // groups stay together at the top instead of being pulled apart.
    grid->setRowStretch(5, 1);
    return page;
}

// Page 1. Four inner tabs share one column of buttons beside them, so the buttons are made once on
// the outer page and SSCommand2_Click has to look up which inner tab is current.
QWidget* SysIniForm::buildMasters()
{
    auto* page = new QWidget;
    auto* h = new QHBoxLayout(page);
    SSTab2 = new QTabWidget(page);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    const char16_t* tabs[4] = {u"車種マスター", u"車名リスト", u"形状リスト", u"支局リスト"};
    const char16_t* labels[8] = {u"【存在する車種マスター】", u"【検索する車種マスター】",
                                 u"【存在する車名マスター】", u"【表示する車名リスト】",
                                 u"【存在する形状マスター】", u"【表示する形状リスト】",
                                 u"【存在する支局マスター】", u"【表示する支局リスト】"};
    for (int tab = 0; tab < 4; ++tab) {
        auto* inner = new QWidget;
        auto* g = new QGridLayout(inner);
        for (int side = 0; side < 2; ++side) {
            // Even numbers are the left lists and odd ones the right lists. Tab 2 with side 1
            // gives 2 * 2 + 1 = 5, the list of shapes to show; the captions, the object names and
            // List2 all use this number.
            const int i = 2 * tab + side;
            auto* label = new QLabel(QString::fromUtf16(labels[i]), inner);
            label->setObjectName(QStringLiteral("Label2_%1").arg(i));
            List2[size_t(i)] = new QListWidget(inner);
            List2[size_t(i)]->setObjectName(QStringLiteral("List2_%1").arg(i));
            // Allows several rows to be selected with Shift or Ctrl, so the code behind the
            // buttons has to deal with more than one selected row.
            List2[size_t(i)]->setSelectionMode(QAbstractItemView::ExtendedSelection);
            g->addWidget(label, 0, side);
            g->addWidget(List2[size_t(i)], 1, side);
        }
        SSTab2->addTab(inner, QString::fromUtf16(tabs[tab]));
    }
    // Only the tab widget stretches, so a wider window widens the lists while the button column
    // keeps its own width.
    h->addWidget(SSTab2, 1);
    auto* buttons = new QVBoxLayout;
    const char16_t* captions[4] = {u"追加", u"全追加", u"削除", u"全削除"};
    const char16_t* tips[4] = {
        u"左側で選択された車種マスターを【使用車種マスター】に追加します。",
        u"左側にある全ての車種マスターを【使用車種マスター】に追加します。",
        u"右側で選択(複数選択可)された車種マスターを【使用車種マスター】から削除します。",
        u"右側で選択(複数選択可)された車種マスターを【使用車種マスター】から削除します。"};
    // This stretch and the equal one after the loop hold the four buttons in the middle of the
    // height.
    buttons->addStretch(1);
    for (int i = 0; i < 4; ++i) {
        SSCommand2[size_t(i)] =
            commandButton(page, QStringLiteral("SSCommand2"), i, QString::fromUtf16(captions[i]));
        SSCommand2[size_t(i)]->setToolTip(QString::fromUtf16(tips[i]));
        // Buttons 0 and 1 add and get the arrow; 2 and 3 remove and get the other picture. The
        // split at 2 depends on the order of the captions above.
        SSCommand2[size_t(i)]->setIcon(QIcon(Picture_Path(
            settings::paths().BmpDir, i < 2 ? QStringLiteral("右矢印.gif") : QStringLiteral("削除.gif"))));
        buttons->addWidget(SSCommand2[size_t(i)]);
    }
    buttons->addStretch(1);
    h->addLayout(buttons);
    return page;
}

// The second inner tab of page 3, called from buildLink and not from build(). The two functions
// share iCheck4, SSFrame4 and SSCommand4 and fill different slots: buildLink takes boxes 1 to 4,
// group 1 and button 0, this function the tool boxes, the other groups and buttons 3 to 5. A new
// control needs a number neither of them uses.
QWidget* SysIniForm::buildTools()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    const auto box = [&](QWidget* parent, int index, const char16_t* caption) {
        iCheck4[size_t(index)] =
            checkBox(parent, QStringLiteral("iCheck4"), index, QString::fromUtf16(caption));
        return iCheck4[size_t(index)];
    };
    const auto frame = [&](int index, const char16_t* caption, QWidget* parent) {
        return frameOf(SSFrame4, QStringLiteral("SSFrame4"), index, QString::fromUtf16(caption), parent);
    };
    QGroupBox* reader = frame(0, u"車検証読取ツール", page);
    auto* rl = new QGridLayout(reader);
    rl->addWidget(box(reader, TcQrReader, u"QRリーダー使用"), 0, 0);
    rl->addWidget(box(reader, TcWebCamera, u"WEBカメラ使用"), 0, 1);
    rl->addWidget(box(reader, TcScanner, u"スキャナー使用"), 0, 2);
    auto* midLabel = new QLabel(QStringLiteral("中間ファイル位置"), reader);
    midLabel->setObjectName(QStringLiteral("Label4_7"));
    rl->addWidget(midLabel, 1, 0);
    ImText4Reader = textBox(reader, QStringLiteral("ImText4_7"), kSettingPathChars);
    rl->addWidget(ImText4Reader, 1, 1, 1, 2);
    SSCommand4[4] = commandButton(reader, QStringLiteral("SSCommand4"), 4, QStringLiteral("参照"));
    rl->addWidget(SSCommand4[4], 1, 3);
    const char16_t* groups[3] = {u"依頼者欄に表示する項目", u"名称・住所コードの使用", u"過去の入庫情報"};
    // The three questions have 4, 3 and 2 answers, while ReaderOption has room for 4 each. The
    // slots [1][3], [2][2] and [2][3] therefore stay null and must be tested before use.
    const std::vector<std::vector<const char16_t*>> options = {{u"使用者", u"所有者", u"空白", u"都度選択"},
                                                               {u"使用", u"未使用", u"都度選択"},
                                                               {u"使用", u"未使用"}};
    for (int g = 0; g < 3; ++g) {
        // Question g gets group number 4 + g, that is 4 to 6, because 0 to 3 and 7 belong to the
        // other groups of page 3.
        QGroupBox* f = frame(4 + g, groups[g], reader);
        auto* fl = new QHBoxLayout(f);
        auto* group = new QButtonGroup(this);
        for (size_t b = 0; b < options[size_t(g)].size(); ++b) {
            // The name counts the question from 1 and the answer from 0: the last answer of the
            // first question is SSOption1_3, just short of the names page 0 uses.
            QRadioButton* r = radioButton(f, QStringLiteral("SSOption%1_%2").arg(g + 1).arg(b),
                                          QString::fromUtf16(options[size_t(g)][b]));
            ReaderOption[size_t(g)][b] = r;
            // Here the button gets its position as id, unlike the other radio groups of this form,
            // so the group's checkedId equals the index in ReaderOption, or -1 with nothing
            // chosen.
            group->addButton(r, int(b));
            fl->addWidget(r);
        }
        // Rows 0 and 1 hold the tool boxes and the file path, so the questions take rows 2 to 4
        // and the note below lands in row 5. Another question would have to move that note.
        rl->addWidget(f, 2 + g, 0, 1, 4);
    }
    Label7 = new QLabel(QStringLiteral("※使用時は過去の入庫情報を優先的に表示します。"), reader);
    Label7->setObjectName(QStringLiteral("Label7_0"));
    rl->addWidget(Label7, 5, 0, 1, 4);

    QGroupBox* photo = frame(3, u"車両撮影ツール", page);
    auto* pl = new QVBoxLayout(photo);
    pl->addWidget(box(photo, TcPhoto, u"使用"));
    // This button opens settings and has no path box beside it, which sets it apart from buttons
    // 0, 3 and 4; build() accordingly leaves it out of the event filter.
    SSCommand4[5] =
        commandButton(photo, QStringLiteral("SSCommand4"), 5,
                      QStringLiteral("アプリケーション設定（連動情報･撮影タイミング･データ保存先など）"));
    pl->addWidget(SSCommand4[5]);
    QGroupBox* trasas = frame(7, u"トレサス関係", page);
    auto* tl = new QHBoxLayout(trasas);
    tl->addWidget(box(trasas, TcTrasas, u"トレサスと連携する"));
    auto* next = new QLabel(QStringLiteral("※次回起動時から有効"), trasas);
    next->setObjectName(QStringLiteral("Label7_1"));
    tl->addWidget(next);
    QGroupBox* eco = frame(2, u"エコ診断システム連動", page);
    auto* el = new QGridLayout(eco);
    el->addWidget(box(eco, TcEcoExchange, u"連動する"), 0, 0, 1, 2);
    auto* ecoLabel = new QLabel(QStringLiteral("【連動フォルダー】"), eco);
    ecoLabel->setObjectName(QStringLiteral("Label4_6"));
    el->addWidget(ecoLabel, 1, 0, 1, 2);
    ImText4Eco = textBox(eco, QStringLiteral("ImText4_6"), kSettingPathChars);
    SSCommand4[3] = commandButton(eco, QStringLiteral("SSCommand4"), 3, QStringLiteral("参照"));
    el->addWidget(ImText4Eco, 2, 0);
    el->addWidget(SSCommand4[3], 2, 1);
    // Box 11 is made so that its slot is filled and its value can be carried, but it is never
    // shown: it is in no layout, and the explicit hide() keeps it hidden when the page itself
    // appears.
    box(page, 11, u"ダイハツ工業音声システム連携")->hide();

    grid->addWidget(reader, 0, 0, 1, 2);
    grid->addWidget(photo, 1, 0, 1, 2);
    grid->addWidget(trasas, 2, 0);
    grid->addWidget(eco, 2, 1);
    grid->setRowStretch(3, 1);
    return page;
}

// Page 2. Its boxes take the slots 0 to 18 of iCheck3 except 12, which stays null because that
// option's box sits on page 0. A loop over the array has to skip it.
QWidget* SysIniForm::buildAids()
{
    auto* page = new QWidget;
    SSFrame3[0] = new QGroupBox(page);
    SSFrame3[0]->setObjectName(QStringLiteral("SSFrame3_0"));
    (new QVBoxLayout(page))->addWidget(SSFrame3[0]);
    auto* grid = new QGridLayout(SSFrame3[0]);
    const auto box = [&](QWidget* parent, int index, const char16_t* caption) {
        iCheck3[size_t(index)] =
            checkBox(parent, QStringLiteral("iCheck3"), index, QString::fromUtf16(caption));
        return iCheck3[size_t(index)];
    };
    const auto group = [&](int index, const char16_t* caption) {
        return frameOf(SSFrame3, QStringLiteral("SSFrame3"), index, QString::fromUtf16(caption), SSFrame3[0]);
    };
    QGroupBox* privacy = group(1, u"顧客車両データ (個人情報保護法)");
    auto* pl = new QGridLayout(privacy);
    pl->addWidget(box(privacy, 0, u"登録件数"), 0, 0);
    ImNumber3[0] = numberField(privacy, QStringLiteral("ImNumber3"), 0);
    // The count is only displayed here; the user can't type in it, so its value has to come from
    // the snapshot.
    ImNumber3[0]->setReadOnly(true);
    pl->addWidget(ImNumber3[0], 0, 1);
    pl->addWidget(new QLabel(QStringLiteral("以上でメッセージを表示する"), privacy), 0, 2);
    pl->addWidget(box(privacy, 1, u"起動時"), 0, 3);
    pl->addWidget(box(privacy, 2, u"終了時"), 0, 4);
    // The empty caption is deliberate: the box, the list of years and the label to their right
    // form one sentence, and the boxes after it refine when the deletion runs.
    pl->addWidget(box(privacy, 3, u""), 1, 0);
    CSComboBox3[0] = codeCombo(privacy, QStringLiteral("CSComboBox3"), 0);
    pl->addWidget(CSComboBox3[0], 1, 1);
    pl->addWidget(new QLabel(QStringLiteral("年以上未入庫は削除する"), privacy), 1, 2);
    pl->addWidget(box(privacy, 4, u"確認"), 1, 3);
    pl->addWidget(box(privacy, 5, u"起動時"), 1, 4);
    pl->addWidget(box(privacy, 6, u"終了時"), 1, 5);
    pl->addWidget(box(privacy, 7, u"一度も入庫していない車両(旧システム移植データなど)も削除する"), 2, 0, 1,
                  6);
    QGroupBox* model = group(2, u"車両登録時の車種マスター検索と入力し忘れ防止");
    auto* ml = new QVBoxLayout(model);
    ml->addWidget(box(model, 8, u"車名(メーカー)を指定してから型式指定番号と類別区分番号を入力する"));
    ml->addWidget(box(model, 11, u"型式指定番号で再検索する"));
    ml->addWidget(box(model, 13, u"用途欄「該当なし」は未入力データ扱い"));
    const char16_t* masters[2] = {u"交換部品マスター", u"作業指示マスター"};
    // Kept in local variables because the loop makes the two groups but their places in the page's
    // grid are assigned only at the end.
    QGroupBox* masterFrames[2];
    // Builds the same group twice, for parts (m = 0) and work (m = 1). Slot 0 of ImNumber3 and
    // CSComboBox3 is used by the privacy group above, hence 1 + m: the work table has ImNumber3[2]
    // and CSComboBox3[2], but LvChoice3[1].
    for (int m = 0; m < 2; ++m) {
        QGroupBox* f = group(3 + m, masters[m]);
        masterFrames[m] = f;
        auto* fl = new QGridLayout(f);
        fl->addWidget(new QLabel(QStringLiteral("コード桁数"), f), 0, 0);
        ImNumber3[size_t(1 + m)] = numberField(f, QStringLiteral("ImNumber3"), 1 + m);
        fl->addWidget(ImNumber3[size_t(1 + m)], 0, 1);
        // A new button group for each master, so the display order of the parts table and that of
        // the work table are chosen independently.
        auto* order = new QButtonGroup(this);
        const char16_t* orders[2] = {u"コード順", u"名称順"};
        for (int i = 0; i < 2; ++i) {
            LvChoice3[size_t(m)][size_t(i)] = radioButton(f, QStringLiteral("LvChoice3_%1_%2").arg(m).arg(i),
                                                          QString::fromUtf16(orders[i]));
            LvChoice3[size_t(m)][size_t(i)]->setToolTip(QStringLiteral("表示順序を指定して下さい"));
            order->addButton(LvChoice3[size_t(m)][size_t(i)]);
            fl->addWidget(LvChoice3[size_t(m)][size_t(i)], 1, i);
        }
        auto* label = new QLabel(QStringLiteral("最初に表示する部位"), f);
        label->setObjectName(QStringLiteral("Label3_%1").arg(m));
        fl->addWidget(label, 2, 0, 1, 2);
        CSComboBox3[size_t(1 + m)] = codeCombo(f, QStringLiteral("CSComboBox3"), 1 + m);
        fl->addWidget(CSComboBox3[size_t(1 + m)], 3, 0, 1, 2);
    }
    QGroupBox* learn = group(5, u"作業指示マスター･交換部品マスター");
    (new QVBoxLayout(learn))->addWidget(box(learn, 9, u"選択･入力の結果を学習する"));
    QGroupBox* guide = group(6, u"操作案内板 (ビギナー向け)");
    (new QVBoxLayout(guide))->addWidget(box(guide, 10, u"進捗へ戻る前に表示する"));
    QGroupBox* drop = group(7, u"ドロップダウン機能(F4キー押下時や▼クリック時など)");
    auto* dl = new QVBoxLayout(drop);
    dl->addWidget(box(drop, 14, u"文字情報入力時有効"));
    dl->addWidget(box(drop, 15, u"数値情報入力時有効"));
    dl->addWidget(box(drop, 16, u"日付情報入力時有効"));
    QGroupBox* human = group(8, u"ヒューマンエラー防止");
    (new QVBoxLayout(human))
        ->addWidget(box(human, 17, u"データ入力ミスが疑われる場合や検査結果が不適合の場合には処理を中断"));
    QGroupBox* recall = group(9, u"リコール情報検索URL");
    // An address and not a folder, so it is given kSettingAddressChars where the folder boxes of
    // the form get kSettingPathChars.
    ImText3 = textBox(recall, QStringLiteral("ImText3"), kSettingAddressChars);
    (new QVBoxLayout(recall))->addWidget(ImText3);
    QGroupBox* chassis = group(10, u"車台番号自動反映無効化");
    (new QVBoxLayout(chassis))
        ->addWidget(box(chassis, 18, u"型式の「-」より後ろの内容を車台番号へ自動反映する機能を無効化する"));
    // Two columns, so that the page fits the height of the other pages.
    grid->addWidget(privacy, 0, 0, 1, 2);
    grid->addWidget(model, 1, 0);
    grid->addWidget(drop, 1, 1);
    grid->addWidget(masterFrames[0], 2, 0);
    grid->addWidget(masterFrames[1], 2, 1);
    grid->addWidget(learn, 3, 0);
    grid->addWidget(guide, 3, 1);
    grid->addWidget(human, 4, 0);
    grid->addWidget(chassis, 4, 1);
    grid->addWidget(recall, 5, 0, 1, 2);
    grid->setRowStretch(6, 1);
    return page;
}

// Page 3, with two inner tabs of its own. The first is built here and the second comes from
// buildTools, so one call fills all that page 3 needs before build() goes on to the shared button
// set-up.
QWidget* SysIniForm::buildLink()
{
    auto* outer = new QWidget;
    SSTab3 = new QTabWidget(outer);
    SSTab3->setObjectName(QStringLiteral("SSTab3"));
    (new QVBoxLayout(outer))->addWidget(SSTab3);
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    QGroupBox* link =
        frameOf(SSFrame4, QStringLiteral("SSFrame4"), 1, QStringLiteral("事務処理システム連動"), page);
    auto* g = new QGridLayout(link);
    CSComboBox4 = codeCombo(link, QStringLiteral("CSComboBox4"), 0);
    CSComboBox4->setColumnWidths({0, 0, 60});
    g->addWidget(CSComboBox4, 0, 0, 1, 4);
    // The empty first entry only lines the captions up with the box numbers, which start at 1.
    // iCheck4[0] is not made here.
    const char16_t* checks[5] = {u"", u"部品データ連動", u"作業データ連動", u"取込後に相違点比較画面を表示",
                                 u"単独登録車両を中間ファイルへ反映"};
    for (int i = 1; i <= 4; ++i) {
        iCheck4[size_t(i)] = checkBox(link, QStringLiteral("iCheck4"), i, QString::fromUtf16(checks[i]));
        // Lays the boxes out two by two, each two columns wide. Box 1 goes to row 1, column 0 and
        // box 2 to row 1, column 2; for box 4 the sum is 1 + 3 / 2 = 2 and 3 % 2 * 2 = 2, so row
        // 2, column 2.
        g->addWidget(iCheck4[size_t(i)], 1 + (i - 1) / 2, (i - 1) % 2 * 2, 1, 2);
    }
    g->addWidget(new QLabel(QStringLiteral("ai21端末IPアドレス(xxx.xxx.xxx.xxx形式)"), link), 3, 0, 1, 2);
    ImText4Host = textBox(link, QStringLiteral("ImText4_0"), kSettingAddressChars);
    g->addWidget(ImText4Host, 3, 2, 1, 2);
    const char16_t* numbers[2] = {u"ポート№", u"タイムアウト秒"};
    // The ranges are given to the user as text only; no limits are passed to the fields here. A
    // changed range has to be changed in this text as well.
    const char16_t* tips[2] = {u"指定可能範囲は1～65535です｡", u"指定可能範囲は95～3600です｡"};
    for (int i = 0; i < 2; ++i) {
        g->addWidget(new QLabel(QString::fromUtf16(numbers[i]), link), 4, i * 2);
        ImNumber4[size_t(i)] = numberField(link, QStringLiteral("ImNumber4"), i);
        ImNumber4[size_t(i)]->setToolTip(QString::fromUtf16(tips[i]));
        // Caption and field alternate along row 4: the port takes columns 0 and 1, the time-out
        // columns 2 and 3.
        g->addWidget(ImNumber4[size_t(i)], 4, i * 2 + 1);
    }
    g->addWidget(new QLabel(QStringLiteral("通信ログ保存フォルダー"), link), 5, 0, 1, 4);
    ImText4Log = textBox(link, QStringLiteral("ImText4_3"), kSettingPathChars);
    // One button under two names. Both pointers have to be set, because build() goes through
    // SSCommand4 when it installs the focus colour and the event filter.
    SSCommand4Log = SSCommand4[0] =
        commandButton(link, QStringLiteral("SSCommand4"), 0, QStringLiteral("参照"));
    g->addWidget(ImText4Log, 6, 0, 1, 3);
    g->addWidget(SSCommand4Log, 6, 3);
    v->addWidget(link);
    v->addStretch(1);
    SSTab3->addTab(page, QStringLiteral("外部システム連動"));
    SSTab3->addTab(buildTools(), QStringLiteral("オプションツール連動"));
    return outer;
}

// Page 4. Which of these controls are visible or enabled is not decided here: everything is made
// once, and the page rules and apply() work on the stored pointers afterwards.
QWidget* SysIniForm::buildLine()
{
    auto* page = new QWidget;
    SSFrame5[0] = new QGroupBox(page);
    SSFrame5[0]->setObjectName(QStringLiteral("SSFrame5_0"));
    (new QVBoxLayout(page))->addWidget(SSFrame5[0]);
    auto* grid = new QGridLayout(SSFrame5[0]);
    const auto check = [&](QWidget* parent, int index, const QString& caption) {
        iCheck5[size_t(index)] = checkBox(parent, QStringLiteral("iCheck5"), index, caption);
        return iCheck5[size_t(index)];
    };
    QGroupBox* line =
        frameOf(SSFrame5, QStringLiteral("SSFrame5"), 1, QStringLiteral("検査ライン"), SSFrame5[0]);
    auto* ll = new QGridLayout(line);
    CSComboBox5 = codeCombo(line, QStringLiteral("CSComboBox5"), 0);
    ll->addWidget(CSComboBox5, 0, 0, 1, 2);
    // The group ids are left to Qt, so the protocol is known by the position in LvChoice5: 0 for
    // the serial line, 1 for TCP/IP.
    auto* protocol = new QButtonGroup(this);
    const char16_t* protocols[2] = {u"ＲＳ－２３２Ｃ通信", u"ＴＣＰ/ＩＰ通信 (ＬＡＮ)"};
    for (int i = 0; i < 2; ++i) {
        LvChoice5[size_t(i)] =
            radioButton(line, QStringLiteral("LvChoice5_0_%1").arg(i), QString::fromUtf16(protocols[i]));
        protocol->addButton(LvChoice5[size_t(i)]);
        ll->addWidget(LvChoice5[size_t(i)], 1, i);
    }
    ll->addWidget(check(line, LoOwnCriteria, QStringLiteral("社内基準判定 (不適合は黄色)")), 2, 0);
    ll->addWidget(check(line, LoRecvConfirm, QStringLiteral("計測結果受信時に反映先確認")), 2, 1);
    ll->addWidget(check(line, LoTwoLines, QStringLiteral("２台の検査ライン制御盤と接続")), 3, 0);
    ll->addWidget(check(line, LoSharedLine, QStringLiteral("１台の検査ライン制御盤を共有")), 3, 1);
    ll->addWidget(check(line, LoLightLimit, QStringLiteral("大型ラインへ軽車両の予約制限(大小併設時)")), 4,
                  0);
    ll->addWidget(check(line, LoClassLetters, QStringLiteral("分類アルファベット対応")), 4, 1);
    ll->addWidget(new QLabel(QStringLiteral("最大予約台数"), line), 5, 0);
    // The number for reservations is slot 2, since 0 and 1 are the two COM ports made in the next
    // group.
    ImNumber5[2] = numberField(line, QStringLiteral("ImNumber5"), 2);
    ImNumber5[2]->setToolTip(
        QStringLiteral("20～250を指定できますが､実際に予約できる台数は検査ライン制御盤の機能次第です｡"));
    ll->addWidget(ImNumber5[2], 5, 1);

    QGroupBox* ports =
        frameOf(SSFrame5, QStringLiteral("SSFrame5"), 2, QStringLiteral("通信ポート番号"), SSFrame5[0]);
    auto* pl = new QGridLayout(ports);
    // Once for each COM port: port i has group 4 + i, label Label5_(2 + i), number box
    // ImNumber5[i] and list PortList[i]. For the second port that is group 5, Label5_3,
    // ImNumber5[1] and PortList[1].
    for (int i = 0; i < 2; ++i) {
        QGroupBox* f = frameOf(SSFrame5, QStringLiteral("SSFrame5"), 4 + i, QString(), ports);
        auto* fl = new QHBoxLayout(f);
        auto* com = new QLabel(QStringLiteral("ＣＯＭ"), f);
        com->setObjectName(QStringLiteral("Label5_%1").arg(2 + i));
        fl->addWidget(com);
        // The number box and the list take the same place; the modem rule shows one of them.
        ImNumber5[size_t(i)] = numberField(f, QStringLiteral("ImNumber5"), i);
        // The object name counts on from CSComboBox5, which is number 0, although the two lists
        // are kept in an array of their own.
        PortList[size_t(i)] = codeCombo(f, QStringLiteral("CSComboBox5"), 1 + i);
        fl->addWidget(ImNumber5[size_t(i)]);
        fl->addWidget(PortList[size_t(i)]);
        pl->addWidget(f, 0, i);
    }
    SSCommand5[0] =
        commandButton(ports, QStringLiteral("SSCommand5"), 0, QStringLiteral("最新の通信ポート番号を取得"));
    pl->addWidget(SSCommand5[0], 1, 0);
    Label5Fetch = new QLabel(QStringLiteral("モデム搭載パソコンは使用禁止"), ports);
    Label5Fetch->setObjectName(QStringLiteral("Label5_4"));
    pl->addWidget(Label5Fetch, 1, 1);
    QGroupBox* pc =
        frameOf(SSFrame5, QStringLiteral("SSFrame5"), 3, QStringLiteral("パソコン本体"), SSFrame5[0]);
    auto* pcl = new QVBoxLayout(pc);
    pcl->addWidget(check(pc, LoModem, QStringLiteral("モデム搭載パソコン")));
    SSPanel5 = new QGroupBox(pc);
    SSPanel5->setObjectName(QStringLiteral("SSPanel5_0"));
    // A child widget normally lets its parent's background show through. With this set the panel
    // paints its own, so that a colour in its palette can be seen.
    SSPanel5->setAutoFillBackground(true);
    auto* wl = new QVBoxLayout(SSPanel5);
    wl->addWidget(new QLabel(QStringLiteral("モデム搭載パソコンはフリーズする可能性あり！"), SSPanel5));
    wl->addWidget(new QLabel(QStringLiteral("必ずチェックマークを付けて手動入力して下さい｡"), SSPanel5));
    pcl->addWidget(SSPanel5, 1);

    QGroupBox* folders =
        frameOf(SSFrame5, QStringLiteral("SSFrame5"), 6, QStringLiteral("共有フォルダー"), SSFrame5[0]);
    auto* fl = new QGridLayout(folders);
    // The first two folders have no fixed caption, so their labels start empty. The labels are
    // kept in Label5f for that reason: the text can be set later, and folderTips() makes the
    // tooltips from the labels.
    const char16_t* folderNames[4] = {u"", u"", u"検査ライン接続パソコン計測設定ファイル",
                                      u"検査結果データ保存先(別アカウント受信用)"};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(QString::fromUtf16(folderNames[i]), folders);
        // The letter f keeps these names apart from Label5_2, Label5_3 and Label5_4 in the port
        // group. With plain numbers the labels of folders 2 and 3 would share a name with the COM
        // labels.
        label->setObjectName(QStringLiteral("Label5_f%1").arg(i));
        Label5f[size_t(i)] = label;
        ImText5[size_t(i)] = textBox(folders, QStringLiteral("ImText5_%1").arg(i), kSettingPathChars);
        // Button 0 is the port fetch, so the browse button of folder i is number i + 1: ImText5[3]
        // belongs to SSCommand5[4]. Code that goes from a button to its box has to subtract 1.
        SSCommand5[size_t(1 + i)] =
            commandButton(folders, QStringLiteral("SSCommand5"), 1 + i, QStringLiteral("参照"));
        // Each folder takes two rows, the caption above and the box with its button below: folder
        // 2 uses rows 4 and 5.
        fl->addWidget(label, 2 * i, 0, 1, 2);
        fl->addWidget(ImText5[size_t(i)], 2 * i + 1, 0);
        fl->addWidget(SSCommand5[size_t(1 + i)], 2 * i + 1, 1);
    }
    grid->addWidget(line, 0, 0);
    grid->addWidget(pc, 0, 1);
    grid->addWidget(ports, 1, 0, 1, 2);
    grid->addWidget(folders, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    return page;
}

// Page 5. Boxes 3 and 4 of the iCheck6 numbering are kept in iCheck6Share and iCheck6Compact, so
// the array slots iCheck6[3] and iCheck6[4] stay null and a loop over iCheck6 has to skip them.
QWidget* SysIniForm::buildShare()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* backup = new QGroupBox(QStringLiteral("バックアップ"), page);
    backup->setObjectName(QStringLiteral("SSFrame6_1"));
    auto* bl = new QGridLayout(backup);
    const char16_t* labels[2] = {u"データベースのバックアップ先", u"設定ファイルのバックアップ先"};
    for (int i = 0; i < 2; ++i) {
        const QString label = QString::fromUtf16(labels[i]);
        bl->addWidget(new QLabel(label, backup), 2 * i, 0, 1, 2);
        ImText6[size_t(i)] = textBox(backup, QStringLiteral("ImText6_%1").arg(i), kSettingPathChars);
        SSCommand6[size_t(i)] =
            commandButton(backup, QStringLiteral("SSCommand6"), i, QStringLiteral("参照"));
        // The casts give both list entries the same type; a braced list of a line edit and a
        // button pointer would not compile in a range for. Box and button thus get the same tip,
        // built from the caption.
        for (QWidget* w :
             {static_cast<QWidget*>(ImText6[size_t(i)]), static_cast<QWidget*>(SSCommand6[size_t(i)])})
            w->setToolTip(label + QStringLiteral("を指定して下さい"));
        bl->addWidget(ImText6[size_t(i)], 2 * i + 1, 0);
        bl->addWidget(SSCommand6[size_t(i)], 2 * i + 1, 1);
    }
    // Listed in the order of display, which differs from the numbering: box 5 stands above box 2.
    // The number paired with each caption picks the slot, so rows can be moved without changing
    // what a box means.
    const std::pair<int, const char16_t*> boxes[] = {
        {0, u"終了ボタンでＬＭを閉じる"},
        {1, u"ＬＭ終了時にバックアップ実行"},
        {5, u"確認後バックアップ実行（タスク終了時に実行される場合はチェック付加）"},
        {2, u"バックアップ時だけメディアを挿入"}};
    // The two destinations above use rows 0 to 3, two each, so the boxes begin at row 4.
    int row = 4;
    for (const auto& [index, caption] : boxes) {
        iCheck6[size_t(index)] =
            checkBox(backup, QStringLiteral("iCheck6"), index, QString::fromUtf16(caption));
        bl->addWidget(iCheck6[size_t(index)], row++, 0, 1, 2);
    }
    iCheck6[2]->setToolTip(
        QStringLiteral("光磁気ディスク(MO)など取り出し可能なメディアを使う場合は埃や塵による"
                       "損傷を防ぐためチェックマークを付けて下さい｡"));
    v->addWidget(backup);
    auto* share = new QGroupBox(QStringLiteral("共有"), page);
    share->setObjectName(QStringLiteral("SSFrame6_0"));
    auto* sl = new QVBoxLayout(share);
    iCheck6Share =
        checkBox(share, QStringLiteral("iCheck6"), 3, QStringLiteral("他端末のデータベースを共有"));
    sl->addWidget(iCheck6Share);
    sl->addWidget(new QLabel(QStringLiteral("共有データベース位置"), share));
    // Named as number 2 after the two backup boxes but kept in its own member, because ImText6 has
    // only two slots. It has no browse button.
    ImText6Share = textBox(share, QStringLiteral("ImText6_2"), kSettingPathChars);
    sl->addWidget(ImText6Share);
    iCheck6Compact =
        checkBox(share, QStringLiteral("iCheck6"), 4, QStringLiteral("共有データベースもバックアップ"));
    sl->addWidget(iCheck6Compact);
    v->addWidget(share);
    v->addStretch(1);
    return page;
}

// Puts the form together in an order that matters: all the pages first, then the button row, then
// focus handling and filters over the finished buttons, and the connections last. Once a signal is
// connected, its handler can count on every control having been made.
void SysIniForm::build()
{
    auto* outer = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    for (int i = 0; i < 6; ++i) {
        QWidget* page = i == 0   ? buildBasic()
                        : i == 1 ? buildMasters()
                        : i == 2 ? buildAids()
                        : i == 3 ? buildLink()
                        : i == 4 ? buildLine()
                        : i == 5 ? buildShare()
                                 : new QWidget;
        // The captions count from 1 while the code counts pages from 0, so the tab that reads
        // 動作設定-5 is page 4, the inspection line. addTab also takes ownership of the page.
        SSTab1->addTab(page, QStringLiteral("動作設定-%1").arg(i + 1));
    }
    outer->addWidget(SSTab1);
    auto* buttons = new QHBoxLayout;
    // The warning concerns page 1 but sits in the button row below the tabs, outside that page. It
    // starts hidden, and leaving page 1 does not hide it by itself.
    SSPanel0 = new QLabel(this);
    SSPanel0->setObjectName(QStringLiteral("SSPanel0"));
    SSPanel0->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    SSPanel0->hide();
    auto* info = new QLabel(this);
    info->setObjectName(QStringLiteral("Picture0"));
    info->setPixmap(QPixmap(Picture_Path(settings::paths().BmpDir, QStringLiteral("情報.gif"))));
    buttons->addWidget(info);
    buttons->addWidget(SSPanel0);
    buttons->addStretch(1);
    const char16_t* captions[2] = {u" 登録", u" 中断"};
    const char16_t* tips[2] = {u"全ての動作環境設定データを登録します。",
                               u"動作環境データ登録処理を中断します。"};
    const char16_t* pictures[2] = {u"登録.gif", u"中断.gif"};
    // One helper watches all the command buttons. It has the form as its parent and so lives as
    // long as they do.
    auto* focus = new ButtonFocusColour(this);
    for (int i = 0; i < 2; ++i) {
        SSCommand0[size_t(i)] =
            commandButton(this, QStringLiteral("SSCommand0"), i, QString::fromUtf16(captions[i]));
        SSCommand0[size_t(i)]->setToolTip(QString::fromUtf16(tips[i]));
        SSCommand0[size_t(i)]->setIcon(
            QIcon(Picture_Path(settings::paths().BmpDir, QString::fromUtf16(pictures[i]))));
        focus->watch(SSCommand0[size_t(i)]);
        buttons->addWidget(SSCommand0[size_t(i)]);
        // The index is captured by value; a reference to the loop variable would be dangling by
        // the time a button is clicked.
        connect(SSCommand0[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand0_Click(i); });
    }
    outer->addLayout(buttons);
    // Escape goes with 中断, never with 登録. The call has to follow the loop above, as the button
    // does not exist before it.
    Escape_Presses(this, SSCommand0[1]);
    // The other button arrays show their focus too; some check their box again when they lose it.
    for (QPushButton* b : SSCommand2)
        focus->watch(b);
    // Slots 1 and 2 of SSCommand4 are never filled, so this loop needs the test. The loops over
    // SSCommand2, SSCommand5 and SSCommand6 do without it because their builders fill every slot.
    for (QPushButton* b : SSCommand4)
        if (b)
            focus->watch(b);
    for (QPushButton* b : SSCommand5)
        focus->watch(b);
    for (QPushButton* b : SSCommand6)
        focus->watch(b);
    // Only browse buttons that stand beside a path box are listed; the port fetch SSCommand5[0]
    // and the photo settings SSCommand4[5] are left out. There is no null test here, so a button
    // added to the list must exist by now.
    for (QPushButton* b : {SSCommand4[0], SSCommand4[3], SSCommand4[4], SSCommand5[1], SSCommand5[2],
                           SSCommand5[3], SSCommand5[4], SSCommand6[0], SSCommand6[1]})
        b->installEventFilter(this);
    Timer0 = new QTimer(this);
    Timer0->setInterval(500);
    // A tick changes only the fetch button: the other controls keep what is being typed in them.
    connect(Timer0, &QTimer::timeout, this, [this] {
        // Ticks come from the event loop, so one can arrive in the middle of a fill or of apply()
        // if something there runs a loop of its own, such as a message box. Such a tick is dropped
        // and the next one comes half a second later.
        if (firstActivation_ || applying_)
            return;
        // The snapshot changes first and the button is then drawn from it, the same direction as
        // everywhere else in the form. This path does not go through rule(), which would show the
        // whole snapshot again.
        Ports_Blink(snap_);
        showFetchLook();
    });
    // Started before the connections below are made, but no tick can come in between: the timer
    // fires only once control is back in the event loop.
    Timer0->start();
    // The values first: a rule connected to the same change reads the snapshot with the value in it.
    followValues();
    // Qt calls the slots of a signal in the order they were connected. Swapping these two calls
    // would let a rule run on the value from before the change.
    connectEvents();
}

} // namespace lm::setup
