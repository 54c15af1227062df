/*
 * Declares reading and writing of text settings addressed by section and key.
 */
#pragma once
namespace lm::registry
{
QString GetSetting(const QString& section, const QString& key, const QString& def = QString());
void SaveSetting(const QString& section, const QString& key, const QString& value);
} // namespace lm::registry
