// The DLL throws through an unwinder of its own, which must know the DLL's unwind tables. GCC's start-up code would
// hand them to libgcc_s_dw2-1.dll instead wherever the host has that loaded, and the first exception would abort the
// process. So the linker puts this function in the place of that code's `__gcc_register_frame`.

// NOLINTBEGIN(bugprone-reserved-identifier): the run time and the linker prescribe the names.
extern "C" {

/// The beginning of the section .eh_frame; the linker defines it.
extern char UnwindTables;

void __register_frame(void* tables);

/// Nothing has to undo this: the unwinder's list of tables goes with the DLL.
void __wrap___gcc_register_frame() { __register_frame(&UnwindTables); }
}
// NOLINTEND(bugprone-reserved-identifier)
