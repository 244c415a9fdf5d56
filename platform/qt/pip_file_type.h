#pragma once

#include <QImage>

#include "platform/core/file_type_registration.h"

namespace platform {

// The type of exported hamster files (*.pip), for the desktop's file managers.
// Named in the game's and pip's languages too, as their file dialogs show it.
inline const FileType kPipFileType{"application/x-cozumo-hamster",
                                   "Cozumo hamster",
                                   "*.pip",
                                   {{"zh_TW", "黃金鼠檔案"}, {"ja", "ハムスターのファイル"}}};

// Registers the .pip type with the icon (scaled to the sizes the desktop's
// icon theme looks for) under the user's data folder; see RegisterFileType.
// The game calls it at every start and ignores the result.
//   RegisterPipFileType(QImage(":/icons/128.png"));
bool RegisterPipFileType(const QImage& icon);

}  // namespace platform
