// Compiled with the core's include path only: it must fail, since the core knows no window.
#include <QWidget>
