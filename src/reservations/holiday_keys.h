#pragma once
// Sections and keys of HOLIDAY.ini, the business calendar of the data folder. Numbered keys carry the
// entry number after the word, in decimal without leading zeros (月日1, 祝日名12, 休日名3, 営業日2).

#include <QString>

namespace lm::reservations::holiday
{

inline const QString kFileName = QStringLiteral("HOLIDAY.ini");

// The two weekly closing-day rules: weekday 0 none, 1 Sunday .. 7 Saturday; weeks of the month as the
// sum of 1, 2, 4, 8, 16 (first to fifth week), every week stored as -1.
inline const QString kRule1 = QStringLiteral("定休日①");
inline const QString kRule2 = QStringLiteral("定休日②");
inline const QString kWeekday = QStringLiteral("曜日");
inline const QString kWeeks = QStringLiteral("週");

// Numbered "mm/dd" entries without a year.
inline const QString kMonthDay = QStringLiteral("月日");

inline const QString kNational = QStringLiteral("国民の祝日");
inline const QString kNationalCount = QStringLiteral("祝日数");
inline const QString kNationalName = QStringLiteral("祝日名");

inline const QString kNationalNames = QStringLiteral("国民の祝日名");
inline const QString kNationalNameCount = QStringLiteral("祝日名数");

inline const QString kCompany = QStringLiteral("会社の休日");
inline const QString kCompanyCount = QStringLiteral("休日数");
inline const QString kCompanyName = QStringLiteral("休日名");

inline const QString kCompanyNames = QStringLiteral("会社の休日名");
inline const QString kCompanyNameCount = QStringLiteral("休日名数");

inline const QString kSpecial = QStringLiteral("臨時営業日");
inline const QString kSpecialCount = QStringLiteral("日数");
inline const QString kSpecialName = QStringLiteral("営業日");

inline const QString kFiscal = QStringLiteral("年度開始");
inline const QString kFiscalStart = QStringLiteral("開始月");

inline const QString kSchedule = QStringLiteral("予約スケジュール");
inline const QString kStartTime = QStringLiteral("開始時刻");
inline const QString kEndTime = QStringLiteral("終了時刻");
inline const QString kInterval = QStringLiteral("時間間隔");
inline const QString kCapacity = QStringLiteral("予約台数");

// Entry numbers the loader reads: national holidays 1..20, company holidays 1..100; each name list
// holds 20 names.
inline constexpr int kNationalKeys = 20;
inline constexpr int kCompanyKeys = 100;
inline constexpr int kNameKeys = 20;

} // namespace lm::reservations::holiday
