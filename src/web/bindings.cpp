// The module's face to JavaScript: the game class and the shell's tables, with bytes as
// Uint8Array and texts as JSON.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "script/shell_json.h"
#include "support/file_names.h"
#include "web/web_game.h"
#include "web/web_player.h"

namespace {

using emscripten::val;

// The copy matters: a bare view would dangle once the C++ bytes are freed or the module's memory
// grows. KeptGame relies on this, as its vector lives only until the call ends.
val Uint8ArrayOf(std::span<const uint8_t> bytes) {
  // The view into the module's memory is copied into an array of the caller's own.
  return val::global("Uint8Array").new_(emscripten::typed_memory_view(bytes.size(), bytes.data()));
}

// Copies the bytes into the module, so later changes to the JavaScript array have no effect here.
std::vector<uint8_t> BytesOf(const val& array) {
  return emscripten::convertJSArrayToNumberVector<uint8_t>(array);
}

// The words are converted one by one from a JavaScript array of strings. Default arguments of the
// C++ methods do not reach JavaScript, so the page passes mayPutAside itself.
std::string Run(CWebGame& game, const val& words, bool mayPutAside) {
  return game.Run(emscripten::vecFromJSArray<std::string>(words), mayPutAside);
}

std::string PutFile(CWebGame& game, const std::string& name, const val& bytes) {
  return game.PutFile(name, BytesOf(bytes));
}

// An unreadable file gives null, which the page can tell from an empty file's array of length 0.
val FileBytes(const CWebGame& game, const std::string& path) {
  const auto bytes = game.FileBytes(path);
  return bytes ? Uint8ArrayOf(*bytes) : val::null();
}

val KeptGame(const CWebGame& game) {
  return Uint8ArrayOf(game.KeptGame());
}

bool RestoreKeptGame(CWebGame& game, const val& bytes, bool modified,
                     const std::string& gameInfoJson) {
  return game.RestoreKeptGame(BytesOf(bytes), modified, gameInfoJson);
}

// The point crosses as a plain array [x, y], so no class needs registering for it.
val PointFromPixel(int32_t px, int32_t py, int32_t lines) {
  const Point p = WebPointFromPixel(px, py, lines);
  val point = val::array();
  point.call<void>("push", p.x, p.y);
  return point;
}

std::string PlayerMoveOf(CWebPlayer& player, const val& keptGame, int32_t flowerConvertible) {
  return player.Move(BytesOf(keptGame), flowerConvertible);
}

std::string PathWithDefaultExtension(const std::string& path, const std::string& extension) {
  return WithDefaultExtension(path, extension);
}

}  // namespace

// Free functions whose first parameter is the object are bound as its methods; they convert
// between JavaScript values and C++ types. Objects made from these classes live in the module's
// memory until JavaScript calls their delete().
EMSCRIPTEN_BINDINGS(kavo) {
  emscripten::class_<CWebGame>("KavoGame")
      .constructor<int32_t>()
      .function("run", &Run)
      .function("command", &CWebGame::Command)
      .function("editGameInfo", &CWebGame::EditGameInfo)
      .function("gameJson", &CWebGame::GameJson)
      .function("viewJson", &CWebGame::ViewJson)
      .function("putFile", &PutFile)
      .function("fileBytes", &FileBytes)
      .class_function("filePath", &CWebGame::FilePath)
      .function("keptGame", &KeptGame)
      .function("restoreKeptGame", &RestoreKeptGame)
      .function("copyText", &CWebGame::CopyText)
      .function("stoneSound", &CWebGame::StoneSoundOfLastRun);
  emscripten::class_<CWebPlayer>("KavoPlayer")
      .constructor<std::string>()
      .function("move", &PlayerMoveOf);
  emscripten::function("shellJson", &ShellJson);
  emscripten::function("pointFromPixel", &PointFromPixel);
  emscripten::function("withDefaultExtension", &PathWithDefaultExtension);
}
