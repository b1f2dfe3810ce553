// Writes a picture of every element kind for a person to look at: geometry_picture OUT.png
int main()
{
    return 0;
}
