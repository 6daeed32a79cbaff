/* qemu-user 7.2 gives all threads one GDT, where Linux has one for each. A thread that loads FS or GS again, as it does
 * on every signal, thus gets the local storage of the newest thread, and Wine signals a thread whenever its socket is
 * ready. Preloaded into the guest, this moves both registers to the LDT, where each thread has an entry of its own.
 * Built without a 32-bit C library at hand, hence the bare declarations and numbers. */
extern long syscall(long, ...);
extern void *dlsym(void *, const char *);
extern void *malloc(__SIZE_TYPE__);
extern void free(void *);

enum { SYS_modify_ldt = 123, SYS_sched_yield = 158, SYS_set_thread_area = 243, EAGAIN = 11, WRITE_LDT = 0x11 };
enum { LIBC_GDT_ENTRY = 6, LAST_LDT_ENTRY = 8191, GDT_SELECTOR = 3, LDT_SELECTOR = 7, FLAT_DATA = 0x51 };
#define RTLD_NEXT ((void *)-1)

struct descriptor { unsigned entry, base, limit, flags; };
struct start { void *(*routine)(void *); void *argument; };

static char is_locked;
static void lock(void) { while (__atomic_test_and_set(&is_locked, __ATOMIC_ACQUIRE)) syscall(SYS_sched_yield); }
static void unlock(void) { __atomic_clear(&is_locked, __ATOMIC_RELEASE); }

static void load_gs(unsigned selector) { __asm__ volatile("mov %0, %%gs" : : "r"(selector) : "memory"); }

static struct descriptor own_storage(unsigned entry)
{
    struct descriptor storage = { entry, 0, 0xfffff, FLAT_DATA };
    __asm__ volatile("mov %%gs:0, %0" : "=r"(storage.base));
    return storage;
}

/* Wine fills the LDT from below, so these entries come from above. Storage that is used again keeps its entry. */
static void move_gs_to_ldt(void)
{
    static unsigned bases[LAST_LDT_ENTRY / 2];
    struct descriptor storage = own_storage(LAST_LDT_ENTRY);
    unsigned *base = bases;
    for (; *base && *base != storage.base; ++base) --storage.entry;
    *base = storage.base;
    syscall(SYS_modify_ldt, WRITE_LDT, &storage, sizeof storage);
    load_gs(storage.entry << 3 | LDT_SELECTOR);
}

static void *start_thread(void *allocated)
{
    lock();
    move_gs_to_ldt();
    unlock();
    struct start start = *(struct start *)allocated;
    free(allocated);
    return start.routine(start.argument);
}

/* The C library can hand GS on to a new thread only through the GDT, so the parent goes back there for a moment. */
int pthread_create(void *thread, const void *attributes, void *(*routine)(void *), void *argument)
{
    __typeof__(pthread_create) *create = dlsym(RTLD_NEXT, "pthread_create");
    struct start *start = malloc(sizeof *start);
    if (!start) return EAGAIN;
    *start = (struct start){ routine, argument };

    lock();
    struct descriptor storage = own_storage(LIBC_GDT_ENTRY);
    syscall(SYS_set_thread_area, &storage);
    load_gs(LIBC_GDT_ENTRY << 3 | GDT_SELECTOR);
    int error = create(thread, attributes, start_thread, start);
    move_gs_to_ldt();
    unlock();
    if (error) free(start);
    return error;
}

__attribute__((constructor)) static void leave_the_gdt(void)
{
    /* Wine puts FS into the LDT by itself if it finds no free entry in the GDT. */
    struct descriptor any;
    do any = own_storage(-1u);
    while (syscall(SYS_set_thread_area, &any) == 0);
    move_gs_to_ldt();
}
