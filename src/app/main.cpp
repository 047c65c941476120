#include "app/client_app.h"

int main(int argc, char** argv) {
  CClientApp app(argc, argv);
  if (!app.InitInstance()) {
    return 1;
  }
  return app.exec();
}
