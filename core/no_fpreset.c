/* Linked into each Windows DLL of the library in place of the mingw-w64
 * runtime's _fpreset, which runs fninit: x87 control word 0x037F (64-bit
 * precision, round to nearest, every exception masked); MXCSR it leaves alone.
 *
 * The runtime's startup code in a DLL never reaches it. Its one caller there
 * is the runtime's thread-local-storage callback, which resets the x87 state
 * on a thread-attach notification only, and the startup code passes that
 * callback process attach, process detach and thread detach, never thread
 * attach. So a DLL with the stock runtime already leaves the x87 control word
 * and MXCSR as they were at load, in a call, at unload, and at the start and
 * end of every thread of the application. The threads it does reset are those
 * the DLL itself would start through winpthread (pthread_create, std::thread):
 * winpthread's thread start routine calls _fpreset, so they would begin at
 * 0x037F where the system starts threads at 0x027F. The library starts no
 * thread, and the DLLs link no winpthread thread code.
 *
 * Defined here as doing nothing, _fpreset binds those calls to this function
 * and the runtime's own is not linked in, so the DLLs hold no fninit:
 * tests/library/check_fp_control.cmake, which fails on any instruction that
 * writes the floating-point control state, holds all of their code to that.
 * Nothing else in the DLLs calls it; it is not exported. */
void _fpreset(void);
void _fpreset(void) {}
