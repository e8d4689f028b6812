// A Gui include in src/model; the layer_guard tests expect this not to compile.
#include <QtGui/QImage>
