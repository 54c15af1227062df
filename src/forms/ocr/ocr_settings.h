#pragma once
// The settings an OCR sheet reads, as plain values: taken from the loaded print and operating settings
// when the sheet opens, so that its rules and prints run on values a test can set.

#include "settings/prtinit_settings.h"

#include <QString>
#include <QStringList>

namespace lm::forms
{

struct OcrSheetTraits;

struct OcrSettings {
    settings::OcrPrintSet ocr; // [印字条件4] OCR… of the sheet's family (registered or light vehicles)
    int edition2019 = 1; // [印字条件4] 軽OCR2019対応: 1 the light-vehicle sheets print on the 2019 paper
    int remark = 1;      // OCR備考(…) of the sheet: the company lines fill and print
    int examinee = 1;    // OCR受検(…) of the sheet: the examinee lines fill
    QStringList company;      // OCR会社名0-6
    QStringList examineeName; // OCR受検者名0-1
    QStringList examineeAddress;
    QString certUpper; // the sheet's OCR証明初期値 (the upper box on sheet no. 1)
    QString certLower; // sheet no. 1: the lower box
    QString workshopCode = QStringLiteral("  -     "); // 整備工場コード as held (characters 2 to 9)
    int chukoShinkiPrint = 0;                          // [印字条件1] 中古新規印字
    // The first base location of SYSINIT.ini [自賠責関係] 本拠地 (empty when none); the light-vehicle
    // sheets find theirs in the user's address.
    QString baseLocation;
    QString printFont;
    QString printerName;
    float paperOfsX = 0, paperOfsY = 0; // [印字位置] of the sheet on paper

    // The values loaded now, for the sheet.
    static OcrSettings current(const OcrSheetTraits& sheet);
};

} // namespace lm::forms
