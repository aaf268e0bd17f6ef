// Loaded before the C library into a program, stands in for a file system without Unix owners and modes (FAT through
// FUSE): changing either fails with ENOSYS.
#include <cerrno>
#include <sys/types.h>

extern "C" int fchmod(int, mode_t)
{
    errno = ENOSYS;
    return -1;
}

extern "C" int fchown(int, uid_t, gid_t)
{
    errno = ENOSYS;
    return -1;
}
