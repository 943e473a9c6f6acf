/* Linked into each Windows DLL of the library: the DLLs leave every thread's
 * floating-point control state as the application has it.
 *
 * The mingw-w64 runtime that is linked into a DLL calls _fpreset() from its
 * thread-local-storage callback for every thread the application starts after
 * loading the DLL. Its _fpreset runs fninit, which sets the new thread's x87
 * control word to 0x037F (64-bit precision), where the system starts threads
 * with 0x027F: the application's own x87 arithmetic would change precision
 * because it loaded the library. Defined here as doing nothing, _fpreset
 * binds the runtime's call to this function, and the runtime's own is not
 * linked in. Nothing else in the DLLs calls it; it is not exported.
 * (tests/library/windows/check_fp_control.cmake checks both DLLs.) */
void _fpreset(void);
void _fpreset(void) {}
