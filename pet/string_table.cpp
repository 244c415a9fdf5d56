/*
 * Looks up message texts in a constant table compiled into the program and puts a path into those
 * that carry a placeholder. The table views string literals, while both functions return new
 * strings that belong to the caller.
 */
#include "pet/string_table.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The size is part of the type: a new pair needs the 31 raised too, and a size above the list's
// length would leave pairs of id 0 with empty texts.
constexpr std::array<std::pair<int, std::string_view>, 31> kStrings{{
    {2181, "磁片未就緒。"},
    {2182, "黃金鼠視窗已無空間。請按下送人的按鈕、把黃金鼠送人。按下\nOLD的按鈕的話、就會表示出在黃金鼠視窗上的大人黃金鼠。\n"},
    {2183, "已經沒有空的籠子了呦。"},
    {2184, "磁片已經滿了。"},
    {2187, "請讓磁片保持可以儲存的狀態。"},
    {2190, "儲存失敗。"},
    {2191, "如送給養父母的話、黃金鼠的資料就會被刪除。要送給養父母嗎？"},
    {2192, "取消"},
    {2196, "在放置梯子的狀態下、不能執行收起來或丟棄。"},
    {2197, "將要結束Pelliwink。OK？"},
    {2198, "公的"},
    {2199, "母的"},
    {2201, "將要結束Pelliwink。OK？\n正在散步、或脫逃中的黃金鼠會自動的回籠子裏。\n"},
    {2202, "沒有配置飼料箱的話就沒有辦法餵食“正餐”。"},
    {2203, "abcdefghijklmnoprstuvwxyz"},
    {2206, "Pelliwink已經起動。"},
    {2207, "這隻黃金鼠是母親。不能送人。"},
    {2208, "還有黃金鼠在等待分配場所。請用左鍵按下黃金鼠拉到要分配的籠子。"},
    {2210, "正在育子中。不能移動籠子。"},
    {2211, "此視窗大小為640×480。因此主要的視窗大小只能為240×240。"},
    {2216, " %s file open error!!!"},
    {2217, "有還沒有取名字的黃金鼠。請幫全部的黃金鼠取名字。"},
    {2220, "not found object type!"},
    {2221, "can't create directory"},
    {2227, "此磁片沒有初期化。"},
    {2248, "名字請設定在全型6個字、或半型12個字以內"},
    {2250, "這2隻正在忙。請稍候一下下"},
    {2252, "有正在散步、或脫逃中的黃金鼠。請將那隻放回籠子裏後再讓別隻去散步。"},
    {2261, "正在散步、或脫逃中的時候不能送人。請將那隻放回籠子裏後再送人"},
    {2263, "嬰兒"},
    {2281, "螢幕沒有正確的設定。顏色請設定為HighColor（16位元）以上。"},
}};

}  // namespace

std::string StringTableText(int id) {
  const auto it = std::find_if(kStrings.begin(), kStrings.end(), [id](const auto& entry) { return entry.first == id; });
  return it == kStrings.end() ? std::string() : std::string(it->second);
}

// The path goes in as plain text, so a percent sign inside it has no effect.
std::string FormatWithPath(std::string_view format, std::string_view path) {
  std::string text(format);
  const std::size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, path);
  return text;
}
