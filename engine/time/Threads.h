#pragma once
// Whether this build may start threads. The browser build without thread support runs every
// background job on the game's thread instead (its files live in memory, so nothing waits long).
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define SUDS_HAVE_THREADS 0
#else
#define SUDS_HAVE_THREADS 1
#endif
