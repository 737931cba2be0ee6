#pragma once

// The program's pictures are compiled into the user-interface library; this makes sure they are
// registered before a window or a report asks for one. Safe to call any number of times.
void ensurePictures();
