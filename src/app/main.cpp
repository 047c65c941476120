#include <QStringList>
#include <iostream>

#include "app/client_app.h"
#include "app/command_line.h"
#include "messages/version_text.h"

int main(int argc, char** argv) {
  // --help and --version are answered before Qt starts, so they need no display.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    arguments.append(QString::fromLocal8Bit(argv[i]));
  }
  const KavoArguments parsed = ParseKavoArguments(arguments);
  if (parsed.version) {
    std::cout << VersionText("kavo") << std::endl;
    return 0;
  }
  if (parsed.help) {
    std::cout << KavoUsage().toStdString() << std::flush;
    return 0;
  }
  CClientApp app(argc, argv);
  if (!app.InitInstance()) {
    return 1;
  }
  return app.exec();
}
