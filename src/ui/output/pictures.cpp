/*
 * Registers the compiled-in picture resources just once, guarded by a function-local static.
 */
#include "pictures.h"

#include <QDir>

static void registerPictures() { Q_INIT_RESOURCE(rotamia); }

void ensurePictures()
{
    static const bool done = [] {
        registerPictures();
        return true;
    }();
    (void)done;
}
