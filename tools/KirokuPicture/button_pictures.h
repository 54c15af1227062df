#pragma once
// Writes every command-button picture as a GIF file into a folder:  KirokuPicture --buttons <folder>

#include <QString>

// 0 when every picture was written, 1 otherwise.
int writeButtonPictures(const QString& folder);
