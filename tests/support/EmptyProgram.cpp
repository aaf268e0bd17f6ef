// A program the version tests read and never run.
int main()
{
    return 0;
}
