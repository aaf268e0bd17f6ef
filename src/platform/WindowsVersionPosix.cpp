/*
 * Gives non-Windows builds a Windows major version of 0, so callers that compare versions never
 * see a real Windows.
 */
namespace corvella::platform {

int systemWindowsMajorVersion()
{
    return 0;
}

} // namespace corvella::platform
