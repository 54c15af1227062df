/*
 * Opens an OCR sheet and puts the job's data into its boxes. Opening comes first: it stores the
 * settings and the vehicle, picks the layout and paper, and hides or moves the controls that
 * depend on the certificate instruction. The first activation then reads the job's records,
 * completes the layout file and calls the fill function named in the sheet's traits. All steps
 * share one OcrSheetState, so a step relies on the fields that earlier ones left there, such as
 * the chassis number or the base location. Failed reads surface as DbError and end the activation
 * with a report.
 */
#include "forms/ocr/ocr_load.h"

#include "base/messages.h"
#include "base/run_state.h"
#include "base/text_helpers.h"
#include "forms/ocr/ocr_entry_rules.h"
#include "forms/ocr/ocr_parties.h"
#include "lmstool/code_list.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "vehicle/value_formats.h"

namespace lm::forms
{

namespace
{

// Raises an accessor's result as the error of the access it made.
void require(DbResult r)
{
    // The database and table names come from the shared store state at the moment of the throw, so
    // call this directly after the access it checks, before another access can change them.
    if (r != DbOk)
        throw DbError::fromResult(r, storeState().AccDbName, storeState().AccTblName);
}

void setHidden(OcrSheetState& st, const QVector<OcrControlRef>& refs)
{
    // A listed control that the sheet does not have is skipped. This only hides; nothing here
    // makes a control visible again.
    for (const OcrControlRef& c : refs)
        if (st.has(c.control, c.index))
            st.at(c.control, c.index).Visible = false;
}

void readJob(OcrSheetState& st)
{
    // The index, customer and vehicle rows must exist, or OcrJob_Read throws. The car model may be
    // missing from the job, and the vehicle row read here then supplies the keys for the search in
    // the master.
    OcrJob_Read(st.OcrCarId, st.index, st.kokyaku, st.sharyo);
    int quiet = 0;
    st.shashu = ShashuRec{};
    st.shashu.車両ID = st.OcrCarId;
    const DbResult r = Shashu_Access(ModeRead, st.shashu, quiet);
    if (r == DbOk) {
        ShashuRec_Sync(st.carModel, st.shashu);
        return;
    }
    // Only "not found" leads on to the master; another failure is thrown, so a broken read is not
    // mistaken for a job without a car model of its own.
    if (r != DbNotFound)
        require(r);
    // No car model of the job's own: the model of the master, by type designation and category.
    st.carModelWork = CarModelRec{};
    st.carModelWork.車種コード = st.sharyo.車種コード;
    st.carModelWork.型式指定 = st.sharyo.型式指定;
    st.carModelWork.類別区分 = st.sharyo.類別区分;
    int show = -1;
    require(CarModel_Lookup(CarModelRead, st.carModelWork, show, st.sharyo.車種DB));
    CarModelRec_Copy(st.carModel, st.carModelWork);
}

// Appends the items the sheet's print addresses to a layout file that lacks them, then loads the
// layout as it now stands.
void completeLayout(OcrSheetState& st)
{
    // Needs LayoutName and HasCertInstr from OcrSheet_Open. HasCertInstr was decided on the file
    // as it stood before the additions, so items added here do not change which controls are
    // shown.
    const OcrSheetTraits& t = st.traits();
    print::Layout_Load(st.LayoutName, false);
    // The additions serve older files of the sheet's own paper; the layout of its 2019 paper takes none.
    if (st.LayoutName == t.layoutName)
        for (const OcrLayoutAddition& a : t.layoutAdditions) {
            // An addition tied to the certificate instruction is left out where the paper has
            // none.
            if (a.withCertificateOnly && !st.HasCertInstr)
                continue;
            print::Layout_AddItems(st.LayoutName, a.testItem, a.lines);
        }
    print::Layout_Load(st.LayoutName, false);
}

QString padded(const QString& s, int n)
{
    // Gives exactly n characters, filling with blanks or cutting the end: "12" with n 3 becomes
    // "12 ". Callers can then take characters by position without running past the end.
    return (s + QString(n, u' ')).left(n);
}

void controlsOf(OcrSheetState& st, const QString& control, int first, int last, bool enabled)
{
    // Both ends are included, and indexes missing from the control array are passed over, so a
    // range may span gaps.
    for (int i = first; i <= last; ++i)
        if (st.has(control, i))
            st.at(control, i).Enabled = enabled;
}

// The panels of one control array as the character-box filler writes them.
print::OcrControls loadedPanelsOf(OcrSheetState& st)
{
    // The returned writer holds a reference to st and must not outlive it.
    return {ocrctl::Panel, [&st](int i, const QString& v, bool) { st.setSSPanel2(i, v); }};
}

// A job without plates: its size class and its private or business use (a rental car 3) in the number
// designation's boxes.
void kindAndUse(OcrSheetState& st, int kindBox, int useBox)
{
    // Values outside the tested ones leave a box as it was. The rental test comes last because it
    // overwrites the use box that 自事 may just have filled.
    const SharyoRec& v = st.sharyo;
    const CarModelRec& m = st.carModel;
    if (m.・種別 == 0 || m.・種別 == 1)
        st.setImText2(kindBox, m.・種別 == 0 ? QStringLiteral("1") : QStringLiteral("2"));
    if (v.自事 == 0 || v.自事 == 1)
        st.setImText2(useBox, v.自事 == 0 ? QStringLiteral("1") : QStringLiteral("2"));
    if (v.用途 == 4)
        st.setImText2(useBox, QStringLiteral("3"));
}

void commonTail(OcrSheetState& st)
{
    OcrFill_Workshop(st);
    OcrFill_Office(st);
}

} // namespace

void OcrFill_Mileage(OcrSheetState& st, int first, int count)
{
    // The text is six characters wide, so a smaller count keeps the leading ones. With the text "
    // 45600" and a count of 4 the panels get " 456", the mileage in hundreds; with 6 they get the
    // whole text.
    OcrFill_ReadMileage(st);
    const QString mileage = OcrMileage_Text(st.LastMileage, st.VisitMileage);
    for (int i = 0; i < count; ++i)
        st.setSSPanel2(first + i, mileage.mid(i, 1));
}

void OcrFill_Office(OcrSheetState& st)
{
    st.at(ocrctl::Fixed, 4).Text = st.cfg.ocr.OfficeName;
    st.at(ocrctl::Date, 0).Date = QDate();
}

void OcrFill_TypeDesignation(OcrSheetState& st, int first)
{
    // The designation is brought to five digits first, so the category starts at the sixth
    // character.
    const SharyoRec& v = st.sharyo;
    QString type = vb::Format(QVariant(v.型式指定), QStringLiteral("00000")) + v.類別区分;
    // Eight characters mean a category of three digits, which gets a leading zero: "12345" and
    // "678" become "123450678". Other lengths pass unchanged.
    if (type.size() == 8)
        type = type.left(5) + (QStringLiteral("0000") + type.mid(5)).right(4);
    // For a designation starting with 9 the panels are not written at all, so they keep what they
    // held.
    if (!type.startsWith(u'9'))
        print::Ocr_FillCharBoxes(type, int(type.size()), loadedPanelsOf(st), first);
}

void OcrFill_CorpUser(OcrSheetState& st, const OcrSettings& cfg, int certBox)
{
    // The chassis number is stored in EditChassisNo before OcrFill_Chassis runs, since that
    // function reads the state and not the vehicle record.
    const SharyoRec& v = st.sharyo;
    st.EditChassisNo = v.車台番号;
    OcrFill_Chassis(st);
    OcrFill_Mileage(st, 35, 6);
    OcrFill_Office(st);
    st.setText1(3, st.kokyaku.使用者);
    st.setText1(4, st.kokyaku.使用者住所);
    st.setText1(1, st.kokyaku.法人代表者名);
    if (cfg.examinee == 1) {
        st.setText1(7, Text_JoinLines(cfg.examineeName, 2));
        st.setText1(8, Text_JoinLines(cfg.examineeAddress, 2));
    }
    if (cfg.remark == 1)
        st.setText1(11, Text_JoinLines(cfg.company, 7));
    OcrFill_Workshop(st);
    // Visibility tells whether this paper uses the box: OcrSheet_Open has already hidden the
    // controls that do not go with the chosen layout.
    if (st.at(ocrctl::Box, certBox).Visible)
        st.setImText2(certBox, cfg.certUpper);
    st.setCheck(ocrctl::Check1, 2, 1);
    st.setCheck(ocrctl::Check1, 3, 1);
    st.setCheck(ocrctl::Check2, 0, v.電子保適 != 0 ? 1 : 0);
    st.focus({ocrctl::Command, 0});
}

void OcrJob_Read(const QString& carId, IndexRec& index, KokyakuRec& kokyaku, SharyoRec& sharyo)
{
    // Each record is emptied and given its key before the read, so no values of an earlier job
    // survive in it. The first failure throws, and the records after it are then not touched.
    int quiet = 0;
    index = IndexRec{};
    index.車両ID = carId;
    require(Index_Access(ModeRead, index, quiet));
    kokyaku = KokyakuRec{};
    kokyaku.車両ID = carId;
    require(Kokyaku_Access(ModeRead, kokyaku, quiet));
    sharyo = SharyoRec{};
    sharyo.車両ID = carId;
    require(Sharyo_Access(ModeRead, sharyo, quiet));
}

bool OcrSheet_Open(OcrSheetState& st, const OcrSettings& cfg, const QString& carId)
{
    const OcrSheetTraits& t = st.traits();
    st.cfg = cfg;
    st.OcrCarId = carId;
    // A vehicle ID that begins with this text marks a job without plates. The flag later decides
    // whether the plate is filled and which kind and use boxes the sheets write.
    st.CurChukoShinki = carId.startsWith(QStringLiteral("中古新規"));
    // Arms OcrSheet_FirstActivate, which clears the flag and does its work once per opening.
    st.FirstActivate = true;
    st.Change.Visible = false;
    st.TickedKind = -1;
    st.EditRegNo = carId;
    st.EditKiboNo = QString(15, u' ');
    st.BaseLocation = cfg.baseLocation;
    if (t.plateTagsAtLoad)
        for (int i = 0; i < 12; ++i) {
            // The tag records whether a plate panel may be changed on this screen, and the tooltip
            // tells the clerk the same: only a job without plates allows it.
            OcrCtl& p = st.at(ocrctl::Panel, i);
            p.Tag = st.CurChukoShinki ? QStringLiteral("EDIT○") : QStringLiteral("EDIT×");
            p.ToolTip = st.CurChukoShinki
                            ? QStringLiteral("ここをクリックすると車両登録番号変更窓が表示されます｡")
                            : QStringLiteral("変更する場合は中断して入力⇒車番変更を実行して下さい｡");
        }
    // The mileage and the workshop code print unless the clerk switches them off.
    st.at(ocrctl::Check2, 1).Value = 1;
    st.at(ocrctl::Check2, 2).Value = 1;
    // 軽OCR2019対応 1 puts a sheet that has a 2019 paper on it; any other value keeps the older paper.
    const bool on2019 = !t.layoutName2019.isEmpty() && cfg.edition2019 == 1;
    st.LayoutName = on2019 ? t.layoutName2019 : t.layoutName;
    st.PaperName = on2019 ? t.paperName2019 : t.paperName;
    try {
        // Loading here checks the layout before any record is read, and the search for the
        // certificate item below works on the layout just loaded.
        print::Layout_Load(st.LayoutName, false);
    } catch (const print::LayoutError& e) {
        Msg_Exclamation(QString::fromUtf8(e.what()), t.failureTitle);
        return false;
    }
    // The 2019 paper always has the certificate instruction; an older file says whether its paper has.
    int item = 0;
    // On the 2019 paper the search is skipped and HasCertInstr stays false, which is why the next
    // test asks for on2019 as well. Code that reads only HasCertInstr is asking about the older
    // paper.
    st.HasCertInstr = !on2019 && print::Layout_FindItem(t.certItem, item);
    if (on2019 || st.HasCertInstr) {
        setHidden(st, t.hideWithCertificate);
        if (t.certFormDigit)
            st.at(ocrctl::Fixed, 3).Text = QStringLiteral("1");
    } else {
        setHidden(st, t.hideWithoutCertificate);
        // Without the certificate instruction some controls take the place of others. The target
        // comes from the sheet's table of screen places, not from the other control's present
        // position, so the order of the moves does not matter. A missing place or control is
        // skipped.
        for (const OcrControlMove& m : t.moveWithoutCertificate) {
            const print::ScreenPlace* to =
                print::ScreenPlaces_Find(t.places(), m.placeOf.control, m.placeOf.index);
            if (to && st.has(m.control.control, m.control.index)) {
                OcrCtl& c = st.at(m.control.control, m.control.index);
                c.Left = to->left;
                c.Top = to->top;
            }
        }
    }
    return true;
}

bool OcrSheet_FirstActivate(OcrSheetState& st)
{
    // Later activations return at once, so coming back to the screen does not overwrite what the
    // clerk has entered.
    if (!st.FirstActivate)
        return true;
    const OcrSheetTraits& t = st.traits();
    st.FirstActivate = false;
    runState().WorkAbort = false;
    // Marks the whole fill as done by the program. It is reset on success and in both handlers; a
    // new way out of this function has to reset it too.
    st.Filling = true;
    if (t.partyRules == OcrPartyRules::CorpUser)
        st.UserNameUnfocused = true;
    // The plate needs only the vehicle ID, so it is filled before the records are read.
    // OcrFill_Sheet1 fills the plate itself.
    if (t.plateFill == OcrPlateFill::Always || (t.plateFill == OcrPlateFill::Plated && !st.CurChukoShinki))
        OcrFill_Plate(st);
    try {
        // The records come first: the body shape is looked up by the car model's code, and the
        // sheet's fill function takes its values from the customer, vehicle and car model rows.
        readJob(st);
        st.BodyShapeNo = BodyKind_Lookup(st.carModel.形状コード).value_or(0);
        completeLayout(st);
        if (t.fill)
            t.fill(st, st.cfg);
        if (t.tabCount > 1)
            st.Tab = 0;
        st.focus({ocrctl::Command, 0});
        st.Filling = false;
    } catch (const DbError& e) {
        // Also reached for a visit slot out of range, because OcrFill_ReadMileage throws that as a
        // DbError too.
        e.raise();
        st.Filling = false;
        DbError_Report(t.failureTitle);
        AllDB_Close();
        return false;
    } catch (const print::LayoutError& e) {
        st.Filling = false;
        Msg_Exclamation(QString::fromUtf8(e.what()), t.failureTitle);
        AllDB_Close();
        return false;
    }
    // The databases are closed after success as after both handled failures, so later screen
    // events work from the records held in the state.
    AllDB_Close();
    return true;
}

QString OcrSerial_Placed(const QString& serialPart, int registrationForm)
{
    // Blank input gives four blanks.
    const QString typed = serialPart.trimmed();
    QString serial;
    if (!typed.isEmpty()) {
        bool number = true;
        // One character other than 0 to 9 is enough to keep the serial as text; otherwise the
        // conversion to a number drops leading zeros.
        for (QChar c : typed)
            number = number && c >= u'0' && c <= u'9';
        // A serial that is not a number stands as it is.
        serial = number ? QString::number(typed.toLongLong()) : typed;
    }
    // The serial "0012" becomes "12" and is placed as "  12" for a non-zero form and as "12  " for
    // zero.
    if (registrationForm != 0)
        return (QString(4, u' ') + serial).right(4);
    return (serial + QString(4, u' ')).left(4);
}

void OcrFill_Plate(OcrSheetState& st)
{
    // Counting from 0, characters 0 to 3 go to panels 0 to 3, 5 to 7 to panels 4 to 6, 9 to panel
    // 7 and 11 to 14 to panels 8 to 11. Characters 4, 8 and 10 are separators and are not shown.
    // Padding to 15 keeps each position valid for a short ID.
    const QString id = padded(st.OcrCarId, 15);
    for (int i = 0; i < 4; ++i)
        st.setSSPanel2(i, id.mid(i, 1));
    // The class is trimmed and padded again so that it starts in the first of its panels: " 50" is
    // shown as "50 ".
    print::Ocr_DigitPanels(padded(id.mid(5, 3).trimmed(), 3), st, 4, st.traits().plateMarkFirst);
    st.setSSPanel2(7, id.mid(9, 1));
    const QString serial = OcrSerial_Placed(id.mid(11, 4), st.cfg.ocr.RegistrationForm);
    for (int i = 0; i < 4; ++i)
        st.setSSPanel2(8 + i, serial.mid(i, 1));
}

void OcrFill_Workshop(OcrSheetState& st)
{
    // The third character of the code is not shown: "12-34567" puts 1 and 2 into panels 58 and 59
    // and 3 to 7 into panels 60 to 64. A short code leaves blanks in the panels beyond its end.
    const QString code = padded(st.cfg.workshopCode, 8);
    st.setSSPanel2(58, code.mid(0, 1));
    st.setSSPanel2(59, code.mid(1, 1));
    for (int i = 0; i < 5; ++i)
        st.setSSPanel2(60 + i, code.mid(3 + i, 1));
}

void OcrFill_ReadMileage(OcrSheetState& st)
{
    // The visit count is used directly as the array index, so it has to be checked before the
    // access. A count of 0, a vehicle with no visit yet, is refused like one above 5.
    const int slot = st.index.入庫回数;
    if (slot < 1 || slot > 5)
        throw DbError(9, QStringLiteral("OCR"), QStringLiteral("インデックスが有効範囲にありません。"));
    // Entry 0 of 走行距離 serves as the last mileage; the visit's own value comes from the separate
    // array of inspection mileages.
    st.LastMileage = st.sharyo.走行距離[0];
    st.EditMileage = st.VisitMileage = st.sharyo.検査時走行距離[size_t(slot)];
}

QString OcrMileage_Text(int32_t last, int32_t visit)
{
    // The blanks in front right-align the number: 45600 becomes " 45600".
    const int64_t v = Hundreds_Get(last, visit);
    return (QString(7, u' ') + QString::number(v)).right(6);
}

void OcrFill_Chassis(OcrSheetState& st)
{
    const OcrSheetTraits& t = st.traits();
    const settings::OcrPrintSet& o = st.cfg.ocr;
    // The digits-only setting counts only on sheets whose traits allow it; the others pass 0
    // whatever the clerk has set.
    const int digitsOnly = t.chassisDigitsOnly ? o.ChassisDigitsOnly : 0;
    // Two groups of print settings exist, and the sheet's traits choose one. A change to the
    // chassis settings of one group has no effect on sheets that use the other.
    if (t.chassisMidForm)
        print::Ocr_NumberBoxes(st.EditChassisNo, st, t.chassisFirst, o.MidFixed, o.MidChassisForm,
                               o.MidChassisDigitMode, t.chassisKind, digitsOnly);
    else
        print::Ocr_NumberBoxes(st.EditChassisNo, st, t.chassisFirst, o.ChassisDigits, o.ChassisForm,
                               o.ChassisDigitMode, t.chassisKind, digitsOnly);
}

QString OcrPrefecture_Of(const QString& address)
{
    // These names do not end in 県 and are therefore compared whole.
    for (const QString& whole : {QStringLiteral("東京都"), QStringLiteral("北海道"), QStringLiteral("大阪府"),
                                 QStringLiteral("京都府")})
        if (address.startsWith(whole))
            return whole;
    // Four characters suffice for the longest names: "神奈川県横浜市" has 県 at index 3 and gives "神奈川県".
    // The limit keeps a 県 further on in the address from being taken for the end of a prefecture.
    const qsizetype ken = address.left(4).indexOf(u'県');
    return ken >= 0 ? address.left(ken + 1) : QString();
}

void OcrFill_Sheet1(OcrSheetState& st, const OcrSettings& cfg)
{
    const SharyoRec& v = st.sharyo;
    const CarModelRec& m = st.carModel;
    const OcrPartyBoxes& b = st.traits().partyBoxes;
    if (!st.CurChukoShinki)
        OcrFill_Plate(st);
    if (v.用途 == 6)
        st.setImText2(4, QStringLiteral("－"));
    if (st.CurChukoShinki) {
        st.setCheck(ocrctl::Kind, 5, 1);
        kindAndUse(st, 5, 6);
    } else {
        st.setCheck(ocrctl::Kind, 5, 0);
    }
    // Values 1 and 2 give "5". Otherwise "6" is written for 種別 2 or for 記録簿 0, and in the
    // remaining cases the box is left alone.
    if (v.記録簿 == 1 || v.記録簿 == 2)
        st.setImText2(9, QStringLiteral("5"));
    else if (m.・種別 == 2 || v.記録簿 == 0)
        st.setImText2(9, QStringLiteral("6"));
    st.EditChassisNo = v.車台番号;
    OcrFill_Chassis(st);
    OcrFill_TypeDesignation(st, 43);
    OcrFill_Mileage(st, 52, 4);
    commonTail(st);
    // Passed to the coding of the owner's and user's addresses as the colour of their marks; the
    // base location below uses the default.
    const quint32 rest = cfg.chukoShinkiPrint != 0 ? print::kLabelMarked : kLabelGray;
    st.setText1(1, st.kokyaku.依頼者);
    print::Ocr_FillBoxes(st, st.imText1(1), b.nameCount, b.ownerName);
    st.setText1(2, st.kokyaku.依頼者住所);
    OcrAddress_Code(st, st.imText1(2), QStringLiteral("所有者"), kFirstParty, b.ownerAddress, rest);
    st.setText1(3, st.kokyaku.使用者);
    // Two empty names count as different, so the same-as box is not set on an empty form. When the
    // names match, "1" in that box stands for the user's name and its boxes are not filled.
    if (st.imText1(3) != st.imText1(1) || st.imText1(3).isEmpty()) {
        st.setImText2(b.userSame, QString());
        print::Ocr_FillBoxes(st, st.imText1(3), b.nameCount, b.userName);
    } else {
        st.setImText2(b.userSame, QStringLiteral("1"));
    }
    st.setText1(4, st.kokyaku.使用者住所);
    // The same rule for the address: only an address that differs from the owner's is coded for
    // the user.
    if (st.imText1(4) != st.imText1(2) || st.imText1(4).isEmpty()) {
        st.setImText2(b.userAddressSame, QString());
        OcrAddress_Code(st, st.imText1(4), QStringLiteral("使用者"), kSecondParty, b.userAddress, rest);
    } else {
        st.setImText2(b.userAddressSame, QStringLiteral("1"));
    }
    // The new owner's name and address print by their own check boxes; without the owner section
    // (中古新規印字 0) the owner and user boxes and the user's lines are filled but disabled.
    for (int k = 0; k < 2; ++k)
        st.setCheck(ocrctl::Check1, k, 1);
    if (cfg.chukoShinkiPrint != 0) {
        for (int k = 2; k < 4; ++k)
            st.setCheck(ocrctl::Check1, k, 1);
    } else {
        // Disables one unbroken run from the first box of the owner's name to the last of the
        // user's address. This relies on the owner and user boxes being numbered in sequence. The
        // remainder of an address starts 14 boxes after its first, so with userAddress 100 and
        // restCount 10 the run ends at box 123.
        controlsOf(st, ocrctl::Box, b.ownerName, b.userAddress + 14 + b.restCount - 1, false);
        controlsOf(st, ocrctl::Mark, b.ownerAddress + 14, b.ownerAddress + 14 + b.restCount - 1, false);
        controlsOf(st, ocrctl::Mark, b.userAddress + 14, b.userAddress + 14 + b.restCount - 1, false);
        controlsOf(st, ocrctl::Text1, 3, 4, false);
        controlsOf(st, ocrctl::Check1, 2, 3, false);
    }
    // OcrAddress_Code above may have replaced the configured BaseLocation with the prefecture it
    // found, so this step has to follow the owner's and user's addresses.
    if (!st.BaseLocation.isEmpty())
        st.at(ocrctl::Combo, 0).Text = st.BaseLocation;
    const QString base = st.text(ocrctl::Combo, 0);
    // The base counts as the same when the user's address begins with the prefecture shown, for
    // example "大阪府" and "大阪府堺市". An empty text would match the start of every address, hence the
    // separate test.
    if (!st.imText1(4).startsWith(base) || base.isEmpty()) {
        st.setImText2(b.baseSame, QString());
        OcrAddress_Code(st, base, QStringLiteral("使用本拠地"), kBase, b.baseAddress);
    } else {
        st.setImText2(b.baseSame, QStringLiteral("1"));
    }
    if (cfg.remark == 1) {
        st.setText1(7, Text_JoinLines(cfg.company, 3, 2));
        st.setText1(8, Text_JoinLines(cfg.company, 5, 4));
    }
    if (cfg.examinee == 1) {
        st.setText1(9, Text_JoinLines(cfg.examineeName, 2));
        st.setText1(10, Text_JoinLines(cfg.examineeAddress, 2));
    }
    if (st.at(ocrctl::Box, 216).Visible)
        st.setImText2(216, cfg.certUpper);
    if (st.at(ocrctl::Box, 217).Visible)
        st.setImText2(217, cfg.certLower);
    st.setCheck(ocrctl::Check2, 0, v.電子保適 != 0 ? 1 : 0);
}

void OcrFill_Sheet3(OcrSheetState& st, const OcrSettings& cfg)
{
    const SharyoRec& v = st.sharyo;
    // Here the kind box is ticked for a plated vehicle, the reverse of Kind 5 on OcrFill_Sheet1.
    if (st.CurChukoShinki) {
        st.setCheck(ocrctl::Kind, 0, 0);
        if (v.用途 == 6)
            st.setImText2(2, QStringLiteral("-"));
        kindAndUse(st, 3, 4);
    } else {
        st.setCheck(ocrctl::Kind, 0, 1);
    }
    st.setImText2(7, v.記録簿 != 0 ? QStringLiteral("1") : QStringLiteral("3"));
    st.EditChassisNo = v.車台番号;
    OcrFill_Chassis(st);
    OcrFill_Mileage(st, 35, 6);
    commonTail(st);
    st.setText1(1, st.kokyaku.依頼者);
    st.setText1(2, st.kokyaku.依頼者住所);
    st.setText1(3, st.kokyaku.使用者);
    st.setText1(4, st.kokyaku.使用者住所);
    if (cfg.examinee == 1) {
        st.setText1(5, Text_JoinLines(cfg.examineeName, 2));
        st.setText1(6, Text_JoinLines(cfg.examineeAddress, 2));
    }
    // The address is converted to narrow characters before the search. When no prefecture is
    // found, the combo box keeps its present text.
    const QString prefecture = OcrPrefecture_Of(vb::StrConv(st.imText1(4), vb::vbNarrow));
    if (!prefecture.isEmpty())
        st.at(ocrctl::Combo, 0).Text = prefecture;
    if (cfg.remark == 1) {
        st.setText1(12, Text_JoinLines(cfg.company, 3, 2));
        st.setText1(13, Text_JoinLines(cfg.company, 5, 4));
    }
    if (st.at(ocrctl::Box, 9).Visible)
        st.setImText2(9, cfg.certUpper);
    for (int k = 0; k < 4; ++k)
        st.setCheck(ocrctl::Check1, k, 1);
    st.setCheck(ocrctl::Check2, 0, v.電子保適 != 0 ? 1 : 0);
}

void OcrFill_Sheet3S(OcrSheetState& st, const OcrSettings& cfg)
{
    // Only box 2 is this sheet's own; the rest comes from the common fill, with box 41 for the
    // certificate instruction.
    st.setImText2(2, st.sharyo.記録簿 != 0 ? QStringLiteral("1") : QStringLiteral("3"));
    OcrFill_CorpUser(st, cfg, 41);
}

} // namespace lm::forms
