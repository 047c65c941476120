#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "long_game.h"
#include "play/client_play.h"
#include "view/board_scene.h"

namespace {

// A full paint of the 19-line board in the middle of a long game with every move number
// shown, into an image, offscreen.
void BM_PaintFullBoardAllNumbers(benchmark::State& state) {
  CClientDoc doc;
  CClientPlay play(doc);
  play.OnBoardSize(BoardSize::Lines19);
  doc.ReplaceRecord(LongRandomGame(300, 2026));
  doc.RunToEnd();
  play.OnNumbersAll();
  CBoardPictures pictures;
  QImage image(kSceneWidth, kSceneHeight, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&image);
    PaintScene(painter, DescribeScene(play), pictures, 1.0);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_PaintFullBoardAllNumbers)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
